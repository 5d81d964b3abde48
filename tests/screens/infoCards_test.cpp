#include "screens/infoScreen.hpp"

#include "base/screenResults.hpp"
#include "records/dailyRun.hpp"
#include "records/friendRuns.hpp"
#include "records/playerName.hpp"
#include "screens/screenFixture.hpp"

#include <gtest/gtest.h>
#include <SFML/Window/Clipboard.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;

// 2026-12-15, noon UTC.
constexpr std::time_t kCardsDay = 1797336000;

// A friend's run of Normal, and one of the day, with their recordings, as --add-run keeps them.
void keepFriendRuns(const scopedRunFolder& folder) {
    folder.write("data/friends/runs",
                 "korvane friends 1\n"
                 "2 41230 4 2 40 2026-12-14T18:02:55Z hold - 00000000000000a1.rec Ada Lovelace\n"
                 "2 900 2 0 10 2026-12-15T08:00:00Z tap 2026-12-15 00000000000000a2.rec Bo\n"
                 "end\n");
    folder.write("data/friends/00000000000000a1.rec", "Ada's recording");
    folder.write("data/friends/00000000000000a2.rec", "Bo's recording");
}

class InfoCardsTest : public screenTest {
protected:
    void SetUp() override { writeSettings(15, 15, 2); }

    infoScreen& open(std::size_t tab = infoScreen::kScoresTab) {
        cardHandlers handlers;
        handlers.share = [this](const std::string& recording, const std::string& name) {
            shared.push_back(recording + " as " + name);
            return sharedRun{"/home/someone/Documents/" + name + "-41230-2026-12-15.korvane-run", "korvane-run-1:AAAA",
                             std::nullopt};
        };
        handlers.add = [this](const std::string& text) {
            added.push_back(text);
            keepFriendRuns(m_folder);
            return std::string("Ada Lovelace's run is kept");
        };
        m_screen.emplace(std::nullopt, std::nullopt, false, handlers);
        m_screen->m_clock = [] { return kCardsDay; };
        EXPECT_TRUE(m_screen->start(testWindow()));
        while (m_screen->m_selectedTab < tab && send(keyPressed(sf::Keyboard::Down))) {
        }
        return *m_screen;
    }
    bool send(const sf::Event& event) {
        const bool goesOn = m_screen->handleEvent(testWindow(), event);
        if (goesOn) m_screen->beginFrame(testWindow());
        return goesOn;
    }
    std::string body() const { return m_screen->m_body.getString().toAnsiString(); }

    std::optional<infoScreen> m_screen;
    std::vector<std::string> shared;
    std::vector<std::string> added;
};

// A new player's tab names the keys that add a friend's card and set the name; with a friend's
// run the friends' runs of the difficulty follow the player's own, each watched like one.
TEST_F(InfoCardsTest, friendsRunsFollowTheTableAndAreWatchedLikeOnes) {
    m_folder.write("data/scores", "korvane scores 1\n2 8100 3 1 47 2026-12-15T20:41:07Z -\nend\n");
    infoScreen& plain = open();
    EXPECT_EQ(lines(body()).back(), "Ctrl+V or X: add a friend's card, Ctrl+N: your name");
    EXPECT_EQ(plain.reportedState(), "info tab 4 difficulty 2 friends 0 sliding");
    for (int i = 0; i < 3; ++i) send(keyPressed(sf::Keyboard::Down));
    EXPECT_EQ(plain.m_selectedTab, infoScreen::kTodayTab);

    keepFriendRuns(m_folder);
    infoScreen& screen = open();
    const std::vector<std::string> shown = lines(body());
    ASSERT_GE(shown.size(), 7u) << body();
    EXPECT_EQ(shown[3], "1.  8100  wave 3  lives 1  47%  2026-12-15 20:41");
    EXPECT_EQ(shown[4], "Ada Lovelace: 41230  boss  2026-12-14  hold");
    EXPECT_EQ(shown.back(), "Ctrl+V or X: add a friend's card, Ctrl+N: your name");
    EXPECT_EQ(screen.reportedState(), "info tab 4 difficulty 2 friends 1 sliding");
    send(keyPressed(sf::Keyboard::Return));
    send(keyPressed(sf::Keyboard::Down));
    EXPECT_EQ(lines(body()).back(), "Ctrl+C or Y: share it, Ctrl+V or X: add a card");
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Return)));
    EXPECT_EQ(infoScreen::result, kWatchRun);
    ASSERT_TRUE(screen.chosen());
    EXPECT_EQ(screen.chosen()->recording, "data/friends/00000000000000a1.rec");
    EXPECT_EQ(screen.chosen()->when, "2026-12-14T18:02:55Z");
}

// The first run shared asks for the name, from the login's: typed, it is kept in data/player and
// the run is shared as the player's, its card on the clipboard and its file's whole path said.
// Ctrl+V hands the clipboard's text to the game and shows what became of it; the friend's run
// kept is listed at once.
TEST_F(InfoCardsTest, sharingAsksTheNameOnceAndPastingAddsTheFriendsRun) {
    m_folder.write("data/scores", "korvane scores 1\n2 8100 3 1 47 2026-12-15T20:41:07Z best-2.rec\nend\n");
    m_folder.write("data/replays/best-2.rec", "a recording");
    infoScreen& screen = open();
    send(keyPressed(sf::Keyboard::Return));
    send(keyPressedWithControl(sf::Keyboard::C));
    EXPECT_TRUE(shared.empty());
    EXPECT_NE(body().find("Your name for the runs you share: " + loginPlayerName() + "_"), std::string::npos);
    EXPECT_EQ(screen.reportedState(), "info tab 4 difficulty 2 run 0 friends 0 name sliding");
    for (std::size_t i = 0; i < kLongestName; ++i) send(keyPressed(sf::Keyboard::BackSpace));
    for (const char c : std::string(" Bo\xe9 J-1_ ")) send(typed(c));
    EXPECT_NE(body().find("share: Bo J-1_ _"), std::string::npos) << body();
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Escape)));  // cancels the name, not the screen
    EXPECT_EQ(loadPlayerName(kPlayerNamePath).name, std::nullopt);

    send(keyPressedWithControl(sf::Keyboard::C));
    for (std::size_t i = 0; i < kLongestName; ++i) send(keyPressed(sf::Keyboard::BackSpace));
    for (const char c : std::string("Bo J")) send(typed(c));
    send(keyPressed(sf::Keyboard::Return));
    EXPECT_EQ(loadPlayerName(kPlayerNamePath).name, "Bo J");
    EXPECT_EQ(shared, std::vector<std::string>{"data/replays/best-2.rec as Bo J"});
    EXPECT_EQ(sf::Clipboard::getString().toAnsiString(), "korvane-run-1:AAAA");
    EXPECT_NE(
        body().find("Shared, on the clipboard and in /home/\nsomeone/Documents/Bo J-41230-2026-12-\n15.korvane-run"),
        std::string::npos)
        << body();

    sf::Clipboard::setString("Beat this: korvane-run-1:BBBB");
    send(keyPressedWithControl(sf::Keyboard::V));
    EXPECT_EQ(added, std::vector<std::string>{"Beat this: korvane-run-1:BBBB"});
    EXPECT_EQ(lines(body()).back(), "Ada Lovelace's run is kept");
    EXPECT_EQ(screen.reportedState(), "info tab 4 difficulty 2 run 0 friends 1 cards 2 sliding");
    EXPECT_NE(body().find("Ada Lovelace: 41230"), std::string::npos);
    send(padPressed(3));
    EXPECT_EQ(shared.size(), 2u);
}

// A run of the table that carries a name is shared under it, the player's name asked for or not:
// it is the name the run was played under. Its row looks as every row does.
TEST_F(InfoCardsTest, aRunCarryingANameIsSharedUnderIt) {
    m_folder.write("data/scores", "korvane scores 4\n2 8100 3 1 47 2026-12-15T20:41:07Z best-2.rec tap 1 Ada\nend\n");
    m_folder.write("data/replays/best-2.rec", "a recording");
    infoScreen& screen = open();
    EXPECT_EQ(lines(body())[3], "1.  8100  wave 3  lives 1  47%  2026-12-15 20:41");
    send(keyPressed(sf::Keyboard::Return));
    send(keyPressedWithControl(sf::Keyboard::C));
    EXPECT_EQ(screen.reportedState(), "info tab 4 difficulty 2 run 0 friends 0 cards 1 sliding");
    EXPECT_EQ(shared, std::vector<std::string>{"data/replays/best-2.rec as Ada"});

    m_folder.write(kPlayerNamePath, writePlayerName("Bo"));
    open();
    send(keyPressed(sf::Keyboard::Return));
    send(keyPressedWithControl(sf::Keyboard::C));
    EXPECT_EQ(shared, (std::vector<std::string>{"data/replays/best-2.rec as Ada", "data/replays/best-2.rec as Ada"}));
}

// The Today tab names the day in UTC, its seed and the difficulty, the player's best runs of the
// day and the friends' of the same day and difficulty; Return plays it.
TEST_F(InfoCardsTest, theTodayTabShowsTheDayAndPlaysIt) {
    keepFriendRuns(m_folder);
    m_folder.write("data/days/runs",
                   "korvane days 1\n"
                   "2 8100 3 1 47 2026-12-15T09:00:00Z tap 2026-12-15 00000000000000b1.rec You\n"
                   "2 99000 4 3 80 2026-12-14T09:00:00Z tap 2026-12-14 00000000000000b2.rec You\n"
                   "end\n");
    infoScreen& screen = open(infoScreen::kTodayTab);
    ASSERT_EQ(screen.m_selectedTab, infoScreen::kTodayTab);
    EXPECT_EQ(lines(body()), (std::vector<std::string>{
                                 "", "", "Today's run, 2026-12-15 (UTC): seed 4268992470",
                                 "The same run for every game today, at Normal.", "Your best today:  8,100  wave 3",
                                 "Friends today:", "  Bo: 900  wave 2", "Return: play today's run"}));
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Return)));
    EXPECT_EQ(infoScreen::result, kTodayRun);

    m_screen.emplace(std::nullopt, std::nullopt, false, cardHandlers{}, true);
    ASSERT_TRUE(m_screen->start(testWindow()));
    EXPECT_EQ(m_screen->m_selectedTab, infoScreen::kTodayTab);
}

// The eight tabs fit above the bottom of every screen shape, wide ones too,
// once they have slid in.
TEST_F(InfoCardsTest, theEightTabsFitOnEveryScreenShape) {
    for (const sf::Vector2u size : {sf::Vector2u(800, 600), sf::Vector2u(1920, 1080), sf::Vector2u(2560, 1080),
                                    sf::Vector2u(1080, 1920), sf::Vector2u(640, 480)}) {
        overrideDesktopMode(sf::VideoMode(size.x, size.y, 32));
        sf::RenderWindow window(sf::VideoMode(size.x, size.y), "korvane tabs", sf::Style::None);
        infoScreen screen;
        ASSERT_TRUE(screen.start(window));
        for (int frame = 0; frame < 70; ++frame) screen.step(window, kTimePerFrame);
        const sf::FloatRect today = screen.m_tabs[infoScreen::kTodayTab].getGlobalBounds();
        const sf::FloatRect practice = screen.m_tabs[infoScreen::kPracticeTab].getGlobalBounds();
        EXPECT_LE(today.top + today.height, static_cast<float>(size.y)) << size.x << "x" << size.y;
        EXPECT_GE(today.left, 0.f) << size.x << "x" << size.y;
        EXPECT_GT(today.top, practice.top + practice.height) << size.x << "x" << size.y;
    }
    overrideDesktopMode(sf::VideoMode(800, 600, 32));
}

}  // namespace
