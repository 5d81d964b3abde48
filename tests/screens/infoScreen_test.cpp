#include "screens/infoScreen.hpp"

#include "base/screenResults.hpp"
#include "base/screenScale.hpp"
#include "records/runKeeper.hpp"
#include "records/scoreTable.hpp"
#include "screens/screenFixture.hpp"
#include "support/scopedLanguage.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;

// The Scores tab's last line out of the table: the keys of the run cards.
const std::string kCardKeys = "Ctrl+V or X: add a friend's card, Ctrl+N: your name";

class InfoScreenTest : public screenTest {
protected:
    infoScreen& open() {
        m_screen.emplace();
        EXPECT_TRUE(m_screen->start(testWindow()));
        return *m_screen;
    }
    // n frames of one step each.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            m_screen->beginFrame(testWindow());
            m_screen->step(testWindow(), kTimePerFrame);
        }
    }
    bool press(sf::Keyboard::Key key) {
        const bool goesOn = m_screen->handleEvent(testWindow(), keyPressed(key));
        if (goesOn) m_screen->beginFrame(testWindow());
        return goesOn;
    }
    // Rotation difference folded into -180..180 degrees.
    static float turn(float from, float to) { return std::remainder(to - from, 360.f); }

    std::optional<infoScreen> m_screen;
};

TEST_F(InfoScreenTest, UpAndDownWalkTheTabsWithinTheEnds) {
    writeSound("sound/mousetab.wav");
    infoScreen& screen = open();
    struct keyCase {
        sf::Keyboard::Key key;
        std::size_t tab;
        bool sounds;
    };
    const keyCase cases[] = {
        {sf::Keyboard::Up, 0, false},  {sf::Keyboard::Down, 1, true},   {sf::Keyboard::Down, 2, true},
        {sf::Keyboard::Down, 3, true}, {sf::Keyboard::Down, 4, true},   {sf::Keyboard::Down, 5, true},
        {sf::Keyboard::Down, 6, true}, {sf::Keyboard::Down, 7, true},   {sf::Keyboard::Down, 7, false},
        {sf::Keyboard::Up, 6, true},   {sf::Keyboard::Up, 5, true},     {sf::Keyboard::Up, 4, true},
        {sf::Keyboard::Up, 3, true},   {sf::Keyboard::Return, 3, false}};
    for (const keyCase& c : cases) {
        screen.m_tabSound.stop();
        EXPECT_TRUE(press(c.key));
        EXPECT_EQ(screen.m_selectedTab, c.tab);
        EXPECT_EQ(screen.m_tabSound.sound().getStatus() == sf::Sound::Playing, c.sounds) << c.tab;
    }
}

TEST_F(InfoScreenTest, SelectedTabIsHighlightedAndShowsItsText) {
    infoScreen& screen = open();
    std::vector<std::string> bodies;
    for (std::size_t tab = 0; tab < infoScreen::kTabCount; ++tab) {
        if (tab > 0) press(sf::Keyboard::Down);
        frames(1);
        screen.beginFrame(testWindow());
        const sf::Color highlight = tab == 3 ? sf::Color(255, 100, 0, 255) : sf::Color(255, 255, 0, 255);
        for (std::size_t other = 0; other < infoScreen::kTabCount; ++other)
            EXPECT_EQ(screen.m_tabs[other].getFillColor() == highlight, other == tab) << tab << " " << other;
        const sf::Text& chosen = screen.m_tabs[tab];
        EXPECT_EQ(screen.m_spinner.getPosition(),
                  sf::Vector2f(chosen.getPosition().x, chosen.getPosition().y + chosen.getGlobalBounds().height));
        const std::string body = screen.m_body.getString();
        EXPECT_THAT(body, ::testing::HasSubstr("\n\n"));
        bodies.push_back(body);
    }
    EXPECT_THAT(bodies[2], ::testing::HasSubstr("https://www.sfml-dev.org"));
    EXPECT_THAT(bodies[3], ::testing::HasSubstr("https://fonts.google.com"));
    for (const char* key :
         {"F11 or Alt+Return", "Practice keys, which keep a run out of the table", "Delete", "F or RB held"})
        EXPECT_THAT(bodies[5], ::testing::HasSubstr(key));
    EXPECT_EQ(screen.m_tabs[0].getFillColor(), sf::Color(0, 100, 100, 255));
}

// The Info tab names the keys in force: with the default keys (a pad button of one's own
// aside) in the very lines it has always had, with keys of one's own in its sentence, which the
// panel's width breaks.
TEST_F(InfoScreenTest, TheInfoTabNamesTheKeysInForce) {
    const std::string usual =
        "\n\n"
        "Korvane is an arcade shooter in the spirit of the classic\n"
        "space invader games, with tricks from other shoot 'em ups.\n\n"
        "Three waves of forty alien ships come down on you, then\n"
        "the Killer: only its eyes can be hurt. Arrow keys move your\n"
        "ship, Space fires (two shots at a time), P pauses and\n"
        "Escape leaves.";
    struct infoCase {
        std::vector<std::pair<boundAction, sf::Keyboard::Key>> keys;  // each put in the action's first place
        std::optional<unsigned> fireButton;
        const char* says;  // nullptr: the usual text
    };
    const infoCase cases[] = {
        {{}, std::nullopt, nullptr},
        {{}, 3u, nullptr},
        {{{boundAction::up, sf::Keyboard::W},
          {boundAction::down, sf::Keyboard::S},
          {boundAction::left, sf::Keyboard::A},
          {boundAction::right, sf::Keyboard::D}},
         std::nullopt,
         "W, S, A, D move your ship, Space fires (two shots at a time), P pauses and Escape leaves."},
        {{{boundAction::fire, sf::Keyboard::LControl},
          {boundAction::pause, sf::Keyboard::Pause},
          {boundAction::leave, sf::Keyboard::Backspace}},
         std::nullopt,
         "Arrow keys move your ship, LControl fires (two shots at a time), Pause pauses and Backspace leaves."},
    };
    for (const infoCase& c : cases) {
        controlSettings controls;
        for (const auto& [what, key] : c.keys) ASSERT_TRUE(controls.bindings.bindKey(what, 0, key).changed);
        if (c.fireButton) {
            ASSERT_TRUE(controls.bindings.bindButton(boundAction::fire, *c.fireButton).changed);
        }
        const scopedControls inForce(controls);
        open().beginFrame(testWindow());
        const std::string body = m_screen->m_body.getString().toAnsiString();
        if (!c.says) {
            EXPECT_EQ(body, usual);
            continue;
        }
        std::string words = body;
        std::replace(words.begin(), words.end(), '\n', ' ');
        EXPECT_THAT(words, ::testing::HasSubstr("hurt. " + std::string(c.says))) << body;
        EXPECT_EQ(body.find(usual.substr(0, usual.find("Three"))), 0u);
    }
}

// The Controls tab names the keys and buttons in force, and Return there opens the controls
// screen; the screen comes back on the tab. A replay is paused by the pause keys that take does
// not share (a shared one takes the run over), and taken over by take's keys. A line the keys
// make too long for the panel is broken, so the tab's words are read across its lines.
TEST_F(InfoScreenTest, TheControlsTabNamesTheKeysInForceAndOpensTheControlsScreen) {
    const auto controlsTab = [&] {
        for (std::size_t tab = 0; tab < infoScreen::kControlsTab; ++tab) press(sf::Keyboard::Down);
        return lines(m_screen->m_body.getString().toAnsiString());
    };
    const auto flat = [](const std::vector<std::string>& shown) {
        std::string words;
        for (const std::string& line : shown) words += (words.empty() ? "" : " ") + line;
        return words;
    };
    open();
    std::vector<std::string> shown = controlsTab();
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(shown[2], "Arrows or the stick move, Space or A fires, P or Start pauses,");
    EXPECT_EQ(shown[3], "Escape or Back leaves; Return or A takes, B goes back.");
    EXPECT_EQ(shown[5], "A replay: P pauses, Return takes over, F or RB held speeds it.");
    EXPECT_EQ(shown.back(), "Return or A: your own keys, buttons and fire mode.");

    controlSettings controls;
    controls.fire = fireMode::hold;
    controls.bindings.bindKey(boundAction::up, 0, sf::Keyboard::W);
    controls.bindings.bindKey(boundAction::fire, 1, sf::Keyboard::LControl);
    controls.bindings.bindButton(boundAction::leave, 1);
    controls.bindings.bindKey(boundAction::pause, 1, sf::Keyboard::Return);
    const scopedControls inForce(controls);
    open();
    shown = controlsTab();
    EXPECT_THAT(flat(shown), ::testing::HasSubstr("W, Down, Left, Right or the stick move, Space or LControl or A "
                                                  "fires (held, it keeps firing), P or Return or Start pauses, "
                                                  "Escape or B leaves; Return or A takes. "));
    EXPECT_THAT(flat(shown), ::testing::HasSubstr("A replay: P pauses, Return takes over, F or RB held speeds it."));
    EXPECT_FALSE(press(sf::Keyboard::Return));
    EXPECT_EQ(infoScreen::result, 4);

    m_screen.emplace(std::nullopt, std::nullopt, true);
    ASSERT_TRUE(m_screen->start(testWindow()));
    EXPECT_EQ(m_screen->m_selectedTab, infoScreen::kControlsTab);
}

// A controls file the game could not play with is said at the foot of the Controls tab, in its
// own paragraph, until the player's own controls take its place.
TEST_F(InfoScreenTest, TheControlsTabSaysTheDefaultsStandInForTheFile) {
    const std::string ownKeys = "Return or A: your own keys, buttons and fire mode.";
    const std::pair<controlsFileFault, std::vector<std::string>> cases[] = {
        {controlsFileFault::none, {ownKeys}},
        {controlsFileFault::damaged, {ownKeys, "", "Your controls file is damaged: the defaults are in force."}},
        {controlsFileFault::newer, {ownKeys, "", "Controls file from a newer Korvane: the defaults are in force."}},
    };
    for (const auto& [fault, foot] : cases) {
        const scopedControls inForce(controlSettings{}, fault);
        open();
        for (std::size_t tab = 0; tab < infoScreen::kControlsTab; ++tab) press(sf::Keyboard::Down);
        const std::vector<std::string> shown = lines(m_screen->m_body.getString().toAnsiString());
        ASSERT_GE(shown.size(), foot.size());
        EXPECT_EQ(std::vector<std::string>(shown.end() - static_cast<std::ptrdiff_t>(foot.size()), shown.end()), foot);
    }
}

// The Scores tab's lines after its two blank ones: the title, the runs, the hint.
std::vector<std::string> scoresLines(const infoScreen& screen) {
    std::vector<std::string> all = lines(screen.m_body.getString().toAnsiString());
    all.erase(all.begin(), all.begin() + std::min<std::size_t>(2, all.size()));
    return all;
}

class InfoScoresTest : public InfoScreenTest {
protected:
    void SetUp() override {
        writeSound("sound/mousetab.wav");
        writeSettings(15, 15, 2);
    }
    // Opens the screen (or the one coming back from a replay) and goes to the Scores tab.
    infoScreen& openScores(std::optional<scoresPlace> comeBackTo = std::nullopt) {
        m_screen.emplace(comeBackTo);
        EXPECT_TRUE(m_screen->start(testWindow()));
        for (std::size_t tab = m_screen->m_selectedTab; tab < infoScreen::kScoresTab; ++tab) press(sf::Keyboard::Down);
        m_screen->beginFrame(testWindow());
        return *m_screen;
    }
    bool send(const sf::Event& event) {
        m_screen->m_tabSound.stop();
        const bool goesOn = m_screen->handleEvent(testWindow(), event);
        if (goesOn) m_screen->beginFrame(testWindow());
        return goesOn;
    }
    bool sounded() const { return m_screen->m_tabSound.sound().getStatus() == sf::Sound::Playing; }
};

// The first lines of a recording played at `difficulty`, as the game writes them.
std::string recordingHeader(int difficulty) {
    return "korvane replay 1\nversion 1.0\nseed 7\nscreen 800 600\nwindow 800 600\ndifficulty " +
           std::to_string(difficulty) + "\nf 1\n";
}

// Left and Right, on the keyboard or a pad, step through the four tables within the ends,
// starting at the difficulty set on the options screen; the text keeps the other tabs' size.
// The last run (played at Very Hard) is listed in its own table only; an empty table says where
// it is. A run without a point (Easy as Pie's, kept by an older game) is not ranked.
TEST_F(InfoScoresTest, LeftAndRightStepThroughTheFourTables) {
    m_folder.write("data/scores",
                   "korvane scores 1\n"
                   "0 99000 4 3 90 2026-12-01T10:00:00Z -\n"
                   "1 0 1 0 0 2026-12-02T10:00:00Z -\n"
                   "2 8100 3 1 47 2026-12-15T20:41:07Z -\n"
                   "2 700 4 0 9 2026-12-16T01:02:03Z -\n"
                   "3 50 1 0 2 2026-12-16T02:00:00Z -\n"
                   "end\n");
    m_folder.write("data/replays/last.rec", recordingHeader(3));
    infoScreen& screen = openScores();
    EXPECT_EQ(screen.m_body.getCharacterSize(), 20u);
    EXPECT_EQ(scoresLines(screen),
              (std::vector<std::string>{
                  "Best runs, Normal   (3 of 4, Left and Right)", "1.  8100  wave 3  lives 1  47%  2026-12-15 20:41",
                  "2.  700  boss  lives 0  9%  2026-12-16 01:02", "A run without a point is not ranked.",
                  "Return: choose a run to watch", kCardKeys}));
    struct stepCase {
        sf::Event event;
        const char* title;
        const char* firstRun;
        const char* next;  // the line after it
        bool sounds;
    };
    const stepCase cases[] = {
        {keyPressed(sf::Keyboard::Right), "Best runs, Very Hard", "your last run", "1.  50  wave 1", true},
        {keyPressed(sf::Keyboard::Right), "Best runs, Very Hard", "your last run", "1.  50  wave 1", false},
        {keyPressed(sf::Keyboard::Left), "Best runs, Normal", "1.  8100", "2.  700", true},
        {padMoved(sf::Joystick::PovX, -100.f), "Best runs, Easy as Pie", "No runs yet",
         "Your last run was played at Very Hard.", true},
        {padMoved(sf::Joystick::PovX, 0.f), "Best runs, Easy as Pie", "No runs yet", "Your last run", false},
        {padMoved(sf::Joystick::X, -80.f), "Best runs, Infantile", "1.  99000  boss  lives 3  90%",
         "A run without a point is not ranked.", true},
        {keyPressed(sf::Keyboard::Left), "Best runs, Infantile", "1.  99000", "A run without", false},
    };
    for (const stepCase& c : cases) {
        EXPECT_TRUE(send(c.event));
        const std::vector<std::string> shown = scoresLines(screen);
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown[0].rfind(c.title, 0), 0u) << shown[0];
        EXPECT_EQ(shown[1].rfind(c.firstRun, 0), 0u) << shown[1];
        EXPECT_EQ(shown[2].rfind(c.next, 0), 0u) << shown[2];
        EXPECT_EQ(sounded(), c.sounds) << c.title;
    }
    // Nothing to choose in an empty table, the last run being elsewhere.
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Right)));
    EXPECT_EQ(scoresLines(screen),
              (std::vector<std::string>{
                  "Best runs, Easy as Pie   (2 of 4, Left and Right)", "No runs yet: win or lose one to see it here.",
                  "Your last run was played at Very Hard.", "A run without a point is not ranked.", kCardKeys}));
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Return)));
    EXPECT_FALSE(screen.m_inTable);
    // Up and Down still move between the tabs.
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Down)));
    EXPECT_EQ(screen.m_selectedTab, 5u);
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Up)));
    EXPECT_EQ(screen.m_selectedTab, 4u);
}

// A table that cannot be read says what was found, and that it will be set aside, in one line in
// place of "No runs yet"; the whole reason goes to the error stream as before.
TEST_F(InfoScoresTest, ADamagedOrNewerTableSaysSoOnTheTab) {
    struct damageCase {
        const char* file;
        const char* said;
        const char* reported;
    };
    const damageCase cases[] = {
        {"korvane scores 1\n2 8100", "Truncated: kept aside at the next ranked run.", "truncated"},
        {"korvane scores 1\n2 8100 3 1 47 2026-12-15T20:41:07Z -\n2 x 3 1 47 2026-12-15T20:41:07Z -\nend\n",
         "Damaged at line 3: kept aside at the next ranked run.", "line 3: bad score"},
        {"korvane scores 5\n2 8100 3 1 47 2026-12-15T20:41:07Z - extra more\nend\n",
         "From a newer Korvane: kept aside at the next ranked run.", "version 5, not 1 to 4"},
    };
    for (const damageCase& c : cases) {
        m_folder.write("data/scores", c.file);
        ::testing::internal::CaptureStderr();
        infoScreen& screen = openScores();
        EXPECT_THAT(lines(::testing::internal::GetCapturedStderr()),
                    ::testing::Contains(std::string("The score table data/scores is damaged (") + c.reported + ")"));
        EXPECT_EQ(scoresLines(screen),
                  (std::vector<std::string>{"Best runs, Normal   (3 of 4, Left and Right)", c.said, kCardKeys}));
        // Every table of it is the same story, and none can be entered.
        EXPECT_TRUE(send(keyPressed(sf::Keyboard::Right)));
        EXPECT_EQ(scoresLines(screen)[1], c.said);
        EXPECT_TRUE(send(keyPressed(sf::Keyboard::Return)));
        EXPECT_FALSE(screen.m_inTable);
    }
}

// In another language the tab says what was found in it, starting with a capital in any script;
// the error stream's line stays the English one.
TEST_F(InfoScoresTest, ADamagedTableSaysSoInThePlayersLanguage) {
    struct language {
        const char* name;
        const char* said;
    };
    const language cases[] = {
        {"de", "Abgeschnitten: wird bei der nächsten gewerteten Runde beiseitegelegt."},
        {"ru", "Обрезан: файл будет отложен при следующем забеге в зачет."},
        {"fr", "Tronqué : mis de côté à la prochaine partie classée."},
    };
    m_folder.write("data/scores", "korvane scores 1\n2 8100");
    for (const language& c : cases) {
        const scopedLanguage inForce(c.name);
        ASSERT_TRUE(inForce.on()) << c.name;
        ::testing::internal::CaptureStderr();
        infoScreen& screen = openScores();
        EXPECT_THAT(lines(::testing::internal::GetCapturedStderr()),
                    ::testing::Contains("The score table data/scores is damaged (truncated)"))
            << c.name;
        const std::basic_string<sf::Uint8> body = screen.m_body.getString().toUtf8();
        EXPECT_THAT(lines(std::string(body.begin(), body.end())), ::testing::Contains(c.said)) << c.name;
    }
}

// "your last run" says the score and the wave its recording ended with, as the table's runs do,
// and when; a recording that does not end as one does (cut short) says when alone.
TEST_F(InfoScoresTest, TheLastRunSaysItsScoreAndWave) {
    struct lastCase {
        const char* ending;
        const char* line;  // before the date
    };
    const lastCase cases[] = {
        {"cut none\nend won 41230 4 2 9120\n", "your last run  41230  boss  "},
        {"cut 1\nend lost 5300 3 0 1\n", "your last run  5300  wave 3  "},
        {"", "your last run  "},
        {"cut none\nend lost 5300 7 0 1\n", "your last run  "},
    };
    m_folder.write("data/scores", "korvane scores 1\nend\n");
    for (const lastCase& c : cases) {
        m_folder.write("data/replays/last.rec", recordingHeader(2) + c.ending);
        const std::string when = recordingDate("data/replays/last.rec");
        const std::vector<std::string> shown = scoresLines(openScores());
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[1], c.line + shownDate(when));
    }
}

// Return enters the table, where Up and Down choose a run ("your last run" first), Return
// watches one whose recording is kept, and Escape goes back to the tabs; a second Escape
// leaves for the menu.
TEST_F(InfoScoresTest, ARunIsChosenInTheTableAndEscapeGoesBackToTheTabs) {
    m_folder.write("data/scores",
                   "korvane scores 1\n"
                   "2 8100 3 1 47 2026-12-15T20:41:07Z best-2.rec\n"
                   "2 700 4 0 9 2026-12-16T01:02:03Z -\n"
                   "end\n");
    m_folder.write("data/replays/best-2.rec", "a recording");
    m_folder.write("data/replays/last.rec", recordingHeader(2));
    const std::filesystem::path last = m_folder.path() / "data/replays/last.rec";
    std::filesystem::last_write_time(last, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const std::string lastWhen = recordingDate("data/replays/last.rec");
    ASSERT_FALSE(lastWhen.empty());

    infoScreen& screen = openScores();
    EXPECT_EQ(scoresLines(screen)[1], "your last run  " + shownDate(lastWhen));
    struct tableCase {
        sf::Event event;
        bool inTable;
        std::size_t run;
        const char* chosenLine;  // the line marked as chosen
        const char* hint;        // the line above the cards' keys starts so
    };
    const tableCase cases[] = {
        {keyPressed(sf::Keyboard::Return), true, 0, "> your last run",
         "Return: watch this run, Escape: back   (1 of 3)"},
        {keyPressed(sf::Keyboard::Up), true, 0, "> your last run", "Return: watch"},
        {keyPressed(sf::Keyboard::Down), true, 1, "> 1.  8100", "Return: watch this run, Escape: back   (2 of 3)"},
        {padMoved(sf::Joystick::PovY, 100.f), true, 2, "> 2.  700", "No recording of this run is kept   (3 of 3)"},
        {keyPressed(sf::Keyboard::Down), true, 2, "> 2.  700", "No recording"},
        {keyPressed(sf::Keyboard::Return), true, 2, "> 2.  700", "No recording"},  // nothing to watch
        {padPressed(kPadB), false, 2, nullptr, "Return: choose a run to watch"},
        {padPressed(kPadA), true, 0, "> your last run", "Return: watch"},
        {keyPressed(sf::Keyboard::Escape), false, 0, nullptr, "Return: choose"},
        {keyPressed(sf::Keyboard::Up), false, 0, nullptr, nullptr},  // the tabs again: Assets
    };
    for (const tableCase& c : cases) {
        EXPECT_TRUE(send(c.event));
        EXPECT_EQ(infoScreen::result, 1);
        EXPECT_EQ(screen.m_inTable, c.inTable);
        if (c.inTable) {
            EXPECT_EQ(screen.m_chosenRun, c.run);
        }
        const std::vector<std::string> shown = scoresLines(screen);
        const long marked =
            std::count_if(shown.begin(), shown.end(), [](const std::string& line) { return line.rfind("> ", 0) == 0; });
        EXPECT_EQ(marked, c.chosenLine ? 1 : 0);
        if (c.chosenLine) {
            EXPECT_THAT(shown, ::testing::Contains(::testing::StartsWith(c.chosenLine)));
        }
        if (c.hint) {
            ASSERT_GE(shown.size(), 2u);
            EXPECT_EQ(shown[shown.size() - 2].rfind(c.hint, 0), 0u) << shown[shown.size() - 2];
        }
    }
    EXPECT_EQ(screen.m_selectedTab, 3u);

    // Return on the best run: the screen ends, with the run to watch and where to come back to.
    infoScreen& again = openScores();
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Right)));  // Very Hard: no runs, so no table to enter
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Left)));
    for (const sf::Keyboard::Key key : {sf::Keyboard::Return, sf::Keyboard::Down}) EXPECT_TRUE(send(keyPressed(key)));
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Return)));
    EXPECT_EQ(infoScreen::result, kWatchRun);
    ASSERT_TRUE(again.chosen());
    EXPECT_EQ(again.chosen()->recording, "data/replays/best-2.rec");
    EXPECT_EQ(again.chosen()->when, "2026-12-15T20:41:07Z");
    EXPECT_EQ(again.chosen()->place.difficulty, 2);
    EXPECT_EQ(again.chosen()->place.run, 1u);

    // Coming back from the replay: the Scores tab, in the table, at the same run.
    infoScreen& back = openScores(again.chosen()->place);
    EXPECT_EQ(back.m_selectedTab, infoScreen::kScoresTab);
    EXPECT_TRUE(back.m_inTable);
    EXPECT_EQ(back.m_chosenRun, 1u);
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Return)));
    EXPECT_EQ(back.chosen()->recording, "data/replays/best-2.rec");

    // Without a last run's recording the table starts at the best run.
    std::filesystem::remove(last);
    infoScreen& noLast = openScores();
    EXPECT_EQ(scoresLines(noLast)[1].rfind("1.  8100", 0), 0u);
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Return)));
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Return)));
    EXPECT_EQ(noLast.chosen()->recording, "data/replays/best-2.rec");
}

// A run watched from another difficulty's table than the options' comes back to that table,
// not to the one the tab first opens at.
TEST_F(InfoScoresTest, BackFromWatchingTheTabShowsTheWatchedRunsTable) {
    m_folder.write("data/scores",
                   "korvane scores 1\n"
                   "0 99000 4 3 90 2026-12-01T10:00:00Z best-0.rec\n"
                   "0 5000 2 0 12 2026-12-02T10:00:00Z -\n"
                   "2 8100 3 1 47 2026-12-15T20:41:07Z best-2.rec\n"
                   "end\n");
    m_folder.write("data/replays/best-0.rec", "a recording");
    m_folder.write("data/replays/best-2.rec", "a recording");

    infoScreen& screen = openScores();  // opens at Normal, the options' difficulty
    for (const sf::Keyboard::Key key : {sf::Keyboard::Left, sf::Keyboard::Left, sf::Keyboard::Return})
        EXPECT_TRUE(send(keyPressed(key)));
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Return)));
    ASSERT_TRUE(screen.chosen());
    EXPECT_EQ(screen.chosen()->place.difficulty, 0);

    infoScreen& back = openScores(screen.chosen()->place);
    EXPECT_EQ(scoresLines(back)[0], "Best runs, Infantile   (1 of 4, Left and Right)");
    EXPECT_TRUE(back.m_inTable);
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Return)));
    ASSERT_TRUE(back.chosen());
    EXPECT_EQ(back.chosen()->recording, "data/replays/best-0.rec");
    EXPECT_EQ(back.chosen()->place.difficulty, 0);
}

// The ink box of every visible glyph of a text, in window coordinates.
std::vector<sf::FloatRect> glyphInk(const sf::Text& text) {
    std::vector<sf::FloatRect> boxes;
    const sf::Font& font = *text.getFont();
    const sf::String string = text.getString();
    const unsigned size = text.getCharacterSize();
    const bool bold = (text.getStyle() & sf::Text::Bold) != 0;
    for (std::size_t i = 0; i < string.getSize(); ++i) {
        // The text draws nothing for a space or a line break (the font's own glyph for a line
        // break may be the box of a missing letter).
        if (string[i] == ' ' || string[i] == '\n' || string[i] == '\t') continue;
        const sf::FloatRect ink = font.getGlyph(string[i], size, bold, text.getOutlineThickness()).bounds;
        if (ink.width <= 0.f || ink.height <= 0.f) continue;
        // findCharacterPos gives the pen at the top of the glyph's line; its baseline is one
        // character size lower.
        const sf::Vector2f pen = text.getInverseTransform().transformPoint(text.findCharacterPos(i));
        boxes.push_back(text.getTransform().transformRect(
            sf::FloatRect(pen.x + ink.left, pen.y + static_cast<float>(size) + ink.top, ink.width, ink.height)));
    }
    return boxes;
}

struct point {
    double x, y;
};

double distance(point p, point a, point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double along = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + along * dx), p.y - (a.y + along * dy));
}

// Whether the segment a-b touches the closed box (clipping the segment against each side).
bool touches(point a, point b, const sf::FloatRect& box) {
    double enter = 0.0, leave = 1.0;
    const double d[2] = {b.x - a.x, b.y - a.y};
    const double from[2] = {a.x, a.y};
    const double low[2] = {box.left, box.top};
    const double high[2] = {box.left + box.width, box.top + box.height};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0.0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        double t0 = (low[axis] - from[axis]) / d[axis], t1 = (high[axis] - from[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// Gap between a box and a segment: 0 when they touch, else the distance between their nearest
// points, which for two convex shapes apart is found at a corner of one of them.
double gap(const sf::FloatRect& box, point a, point b) {
    const point corners[4] = {{box.left, box.top},
                              {box.left + box.width, box.top},
                              {box.left + box.width, box.top + box.height},
                              {box.left, box.top + box.height}};
    if (touches(a, b, box)) return 0.0;
    double nearest = std::numeric_limits<double>::infinity();
    for (const point& c : corners) nearest = std::min(nearest, distance(c, a, b));
    for (const point& end : {a, b}) {
        const double dx = std::max({box.left - end.x, 0.0, end.x - (box.left + box.width)});
        const double dy = std::max({box.top - end.y, 0.0, end.y - (box.top + box.height)});
        nearest = std::min(nearest, std::hypot(dx, dy));
    }
    return nearest;
}

// Even-odd rule on a horizontal ray to the right.
bool inside(point p, const std::vector<point>& polygon) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const point& a = polygon[i];
        const point& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

// Every glyph of the body lies inside the screen's (concave) text panel, at least `margin` pixels
// from its edges.
void expectGlyphsInsideThePanel(const infoScreen& screen, double margin, const std::string& what) {
    const thor::ConcaveShape& panel = screen.m_polygons[2];
    std::vector<point> corners;
    for (std::size_t i = 0; i < panel.getPointCount(); ++i) {
        const sf::Vector2f p = panel.getTransform().transformPoint(panel.getPoint(i));
        corners.push_back({p.x, p.y});
    }
    const std::vector<sf::FloatRect> ink = glyphInk(screen.m_body);
    ASSERT_GT(ink.size(), 20u) << what;
    std::size_t outside = 0;
    double smallest = std::numeric_limits<double>::infinity();
    sf::FloatRect nearest;
    for (const sf::FloatRect& box : ink) {
        if (!inside({box.left + box.width / 2.0, box.top + box.height / 2.0}, corners)) ++outside;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const double g = gap(box, corners[j], corners[i]);
            if (g < smallest) {
                smallest = g;
                nearest = box;
            }
        }
    }
    EXPECT_EQ(outside, 0u) << what << ": glyphs outside the panel";
    EXPECT_GE(smallest, margin) << what << ": the glyph at (" << nearest.left << ", " << nearest.top
                                << ") comes within " << smallest << " px of the panel's edge";
}

struct panelCase {
    const char* name;
    unsigned width, height;
};

class InfoScreenPanelTest : public InfoScreenTest, public ::testing::WithParamInterface<panelCase> {};

// The panel is as tall as a share of the screen's height while the text grows with its width,
// so wide screens leave the least room. Every glyph of every tab must sit inside the (concave)
// panel with a small margin to spare.
TEST_P(InfoScreenPanelTest, EveryTabsTextLiesInsideThePanel) {
    const panelCase& c = GetParam();
    overrideDesktopMode(sf::VideoMode(c.width, c.height, 32));
    // A window larger than the virtual display keeps its size; nothing is shown.
    sf::RenderWindow window(sf::VideoMode(c.width, c.height), "korvane panel", sf::Style::None);
    ASSERT_EQ(window.getSize(), sf::Vector2u(c.width, c.height));
    // The Scores tab at its fullest: the last run and ten runs of the difficulty shown, with the
    // widest numbers, the best one recorded.
    std::string table = "korvane scores 1\n";
    for (int i = 0; i < 10; ++i)
        table += "1 999999999 3 99 100 2026-12-15T20:41:07Z " + std::string(i == 0 ? "best-1.rec" : "-") + "\n";
    m_folder.write("data/scores", table + "end\n");
    m_folder.write("data/replays/last.rec", recordingHeader(1) + "cut none\nend lost 2147483647 3 0 1\n");
    m_folder.write("data/replays/best-1.rec", "a recording");

    m_screen.emplace();
    ASSERT_TRUE(m_screen->start(window));
    const double margin = 4.0 * c.width / 800.0;  // four pixels at 800 wide, scaled like the text
    const auto expectInside = [&](const std::string& what) {
        m_screen->beginFrame(window);
        expectGlyphsInsideThePanel(*m_screen, margin, what);
    };
    const auto pressKey = [&](sf::Keyboard::Key key) { ASSERT_TRUE(m_screen->handleEvent(window, keyPressed(key))); };

    for (std::size_t tab = 0; tab < infoScreen::kTabCount; ++tab) {
        if (tab > 0) pressKey(sf::Keyboard::Down);
        expectInside("tab " + std::to_string(tab));
    }
    // In the Scores tab's table: at its top, with the longest hint, and at its bottom.
    while (m_screen->m_selectedTab > infoScreen::kScoresTab) pressKey(sf::Keyboard::Up);
    pressKey(sf::Keyboard::Return);
    expectInside("the table's first run");
    for (int run = 1; run <= 10; ++run) pressKey(sf::Keyboard::Down);
    expectInside("the table's last run");
    // A table that cannot be read, with the last run still offered.
    for (const char* damaged : {"korvane scores 2\nend\n", "not a score table\n"}) {
        m_folder.write("data/scores", damaged);
        ::testing::internal::CaptureStderr();
        m_screen.emplace(scoresPlace{1, 0});
        ASSERT_TRUE(m_screen->start(window));
        ::testing::internal::GetCapturedStderr();
        expectInside(damaged);
    }
    // Run cards on: a name and ten friends' runs of the widest, and ten of today; the table at a
    // friend's run with the card keys named and a long card path said; the Today tab at its
    // fullest.
    m_folder.write("data/scores", table + "end\n");
    m_folder.write("data/player", "korvane player 1\nname WWWWWWWWWWWW\nend\n");
    std::string friends = "korvane friends 1\n";
    for (int i = 0; i < 10; ++i)
        for (const char* day : {"-", "2026-12-15"})
            friends += "1 999999999 3 99 100 2026-12-15T20:41:07Z hold " + std::string(day) + " 00000000000000" +
                       (day[0] == '-' ? "a" : "b") + std::to_string(i) + ".rec WWWWWWWWWWWW\n";
    m_folder.write("data/friends/runs", friends + "end\n");
    m_folder.write("data/days/runs", "korvane days 1\n" + friends.substr(friends.find('\n') + 1) + "end\n");
    cardHandlers cards;
    cards.share = [](const std::string&, const std::string&) {
        return sharedRun{"/home/a-rather-long-login/Documents/WWWWWWWWWWWW-999999999-2026-12-15.korvane-run", "card",
                         std::nullopt};
    };
    m_screen.emplace(std::nullopt, std::nullopt, false, cards);
    m_screen->m_clock = [] { return std::time_t{1797336000}; };  // 2026-12-15
    ASSERT_TRUE(m_screen->start(window));
    while (m_screen->m_selectedTab < infoScreen::kScoresTab) pressKey(sf::Keyboard::Down);
    pressKey(sf::Keyboard::Return);
    for (int run = 1; run <= 14; ++run) pressKey(sf::Keyboard::Down);
    sf::Event share = keyPressed(sf::Keyboard::C);
    share.key.control = true;
    ASSERT_TRUE(m_screen->handleEvent(window, share));
    expectInside("a friend's run shared");
    pressKey(sf::Keyboard::Escape);
    for (std::size_t tab = infoScreen::kScoresTab; tab < infoScreen::kTodayTab; ++tab) pressKey(sf::Keyboard::Down);
    ASSERT_EQ(m_screen->m_selectedTab, infoScreen::kTodayTab);
    expectInside("today's tab");
}

INSTANTIATE_TEST_SUITE_P(Screens, InfoScreenPanelTest,
                         ::testing::Values(panelCase{"W640xH480", 640, 480}, panelCase{"W800xH600", 800, 600},
                                           panelCase{"W1280xH720", 1280, 720}, panelCase{"W1920xH1080", 1920, 1080},
                                           panelCase{"W2560xH1440", 2560, 1440}, panelCase{"W3840xH2160", 3840, 2160},
                                           panelCase{"W1080xH1920", 1080, 1920}),
                         [](const ::testing::TestParamInfo<panelCase>& info) { return info.param.name; });

// Keys of one's own with the longest names, two to each action, pad buttons past the eighth and
// fire held: the Info and Controls tabs name them all, their lines broken (and, where even so they
// would run past the panel's bottom, written smaller) so that every glyph lies inside the panel
// at every shape. Unbroken, the Controls tab's first line runs off the panel at 800 x 600.
class InfoScreenKeysFitTest : public InfoScreenTest, public ::testing::WithParamInterface<panelCase> {};

TEST_P(InfoScreenKeysFitTest, TabsNamingLongKeysStayInsideThePanel) {
    const panelCase& c = GetParam();
    overrideDesktopMode(sf::VideoMode(c.width, c.height, 32));
    sf::RenderWindow window(sf::VideoMode(c.width, c.height), "korvane panel", sf::Style::None);
    ASSERT_EQ(window.getSize(), sf::Vector2u(c.width, c.height));
    // The default keys fit unbroken at the body's own size.
    const auto controlsTab = [&] {
        m_screen.emplace();
        EXPECT_TRUE(m_screen->start(window));
        for (std::size_t tab = 0; tab < infoScreen::kControlsTab; ++tab)
            EXPECT_TRUE(m_screen->handleEvent(window, keyPressed(sf::Keyboard::Down)));
        m_screen->beginFrame(window);
        return lines(m_screen->m_body.getString().toAnsiString());
    };
    EXPECT_EQ(controlsTab().size(), 9u);
    EXPECT_EQ(m_screen->m_body.getCharacterSize(), 20u);

    using sf::Keyboard;
    const struct {
        boundAction what;
        Keyboard::Key first, second;
        unsigned button;
    } own[] = {
        {boundAction::up, Keyboard::Semicolon, Keyboard::Backslash, 20},
        {boundAction::down, Keyboard::Backspace, Keyboard::PageDown, 21},
        {boundAction::left, Keyboard::Subtract, Keyboard::Numpad4, 22},
        {boundAction::right, Keyboard::Multiply, Keyboard::Numpad6, 23},
        {boundAction::fire, Keyboard::RControl, Keyboard::LControl, 24},
        {boundAction::pause, Keyboard::RBracket, Keyboard::LBracket, 25},
        {boundAction::leave, Keyboard::Quote, Keyboard::Hyphen, 26},
        {boundAction::take, Keyboard::PageUp, Keyboard::Numpad0, 27},
    };
    controlSettings controls;
    controls.fire = fireMode::hold;
    for (const auto& keys : own) {
        actionKeys bound;
        bound.keys = {keys.first, keys.second};
        bound.button = keys.button;
        controls.bindings.set(keys.what, bound);
    }
    ASSERT_FALSE(controls.bindings.problem()) << *controls.bindings.problem();
    const scopedControls inForce(controls);

    m_screen.emplace();
    ASSERT_TRUE(m_screen->start(window));
    // Two pixels of the design, grown as the text grows (on a 21:9 screen the panel's left edge
    // comes that close to every tab's text, whatever the keys).
    const double margin = 2.0 * screenScale({float(c.width), float(c.height)}).stretch();
    m_screen->beginFrame(window);
    expectGlyphsInsideThePanel(*m_screen, margin, "the Info tab");
    std::string info = m_screen->m_body.getString().toAnsiString();
    std::replace(info.begin(), info.end(), '\n', ' ');
    EXPECT_THAT(info, ::testing::HasSubstr("Semicolon or Backslash, Backspace or PageDown, Subtract or Numpad4, "
                                           "Multiply or Numpad6 move your ship, RControl or LControl fires"));
    for (std::size_t tab = 0; tab < infoScreen::kControlsTab; ++tab)
        ASSERT_TRUE(m_screen->handleEvent(window, keyPressed(sf::Keyboard::Down)));
    m_screen->beginFrame(window);
    expectGlyphsInsideThePanel(*m_screen, margin, "the Controls tab");
    // Where the lines alone do not fit, the tab is written smaller, never below the smallest size.
    std::printf("%s: the Controls tab at character size %u\n", c.name, m_screen->m_body.getCharacterSize());
    EXPECT_GE(m_screen->m_body.getCharacterSize(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Screens, InfoScreenKeysFitTest,
                         ::testing::Values(panelCase{"W800xH600", 800, 600}, panelCase{"W1920xH1080", 1920, 1080},
                                           panelCase{"W2560xH1080", 2560, 1080}, panelCase{"W1080xH1920", 1080, 1920},
                                           panelCase{"W3840xH2160", 3840, 2160}),
                         [](const ::testing::TestParamInfo<panelCase>& info) { return info.param.name; });

struct scaleCase {
    const char* name;
    unsigned desktopWidth, desktopHeight;
    float scale;
    float settledWobble;
};

class InfoScreenScaleTest : public InfoScreenTest, public ::testing::WithParamInterface<scaleCase> {};

TEST_P(InfoScreenScaleTest, TabsSlideInOverTheFirstSecond) {
    overrideDesktopMode(sf::VideoMode(GetParam().desktopWidth, GetParam().desktopHeight, 32));
    infoScreen& screen = open();
    const float s = GetParam().scale;
    EXPECT_FLOAT_EQ(screen.m_tabs[0].getPosition().x, -100.f * s);
    frames(60);
    EXPECT_NEAR(screen.m_tabs[0].getPosition().x, 15.06f * s, 0.01f * s);
    frames(30);
    for (const sf::Text& tab : screen.m_tabs) EXPECT_NEAR(tab.getPosition().x, 15.06f * s, 0.01f * s);
}

TEST_P(InfoScreenScaleTest, SpinnerSpinsInBurstsAndWobbleSettles) {
    overrideDesktopMode(sf::VideoMode(GetParam().desktopWidth, GetParam().desktopHeight, 32));
    infoScreen& screen = open();
    const float s = GetParam().scale;
    frames(1);  // a burst starts at about 30 · s degrees a step
    EXPECT_NEAR(screen.m_spinner.getRotation(), 30.f * s, 1.5f * s);

    frames(119);  // step 120: the wobble has settled
    EXPECT_NEAR(screen.m_spinner.getScale().x, GetParam().settledWobble, 0.01f);
    frames(2);  // step 122: the wobble timer restarts at zero
    EXPECT_EQ(screen.m_wobbleTimer, sf::Time::Zero);
    EXPECT_EQ(screen.m_spinner.getScale(), sf::Vector2f(0.f, 0.f));

    frames(118);  // step 240: the first burst has turned about 640.5 · s degrees
    const float at240 = screen.m_spinner.getRotation();
    EXPECT_NEAR(turn(0.f, at240), std::remainder(640.5f * s, 360.f), 1.f * s);
    frames(1);  // step 241: the spin timer passes 4 s and the spinner rests
    EXPECT_EQ(screen.m_spinTimer, sf::microseconds(241 * 16666));
    EXPECT_FLOAT_EQ(screen.m_spinner.getRotation(), at240);
    frames(1);  // step 242: a new burst
    EXPECT_EQ(screen.m_spinTimer, sf::Time::Zero);
    EXPECT_NEAR(turn(at240, screen.m_spinner.getRotation()), std::remainder(30.f * s, 360.f), 0.5f * s);
}

INSTANTIATE_TEST_SUITE_P(Desktops, InfoScreenScaleTest,
                         ::testing::Values(scaleCase{"Scale1", 800, 600, 1.f, 0.45f},
                                           scaleCase{"Scale2_4", 1920, 1080, 2.4f, 1.08f}),
                         [](const ::testing::TestParamInfo<scaleCase>& info) { return info.param.name; });

class InfoPracticeTest : public InfoScoresTest {
protected:
    // Opens the screen (or the one coming back from a practice run) and goes to the Practice tab.
    infoScreen& openPractice(std::optional<practiceChoice> back = std::nullopt) {
        m_screen.emplace(std::nullopt, back);
        EXPECT_TRUE(m_screen->start(testWindow()));
        while (m_screen->m_selectedTab < infoScreen::kPracticeTab) press(sf::Keyboard::Down);
        m_screen->beginFrame(testWindow());
        return *m_screen;
    }
    // The tab's lines after its two blank ones: the title, the six places, the rule and the keys.
    std::vector<std::string> practiceLines() const {
        std::vector<std::string> all = lines(m_screen->m_body.getString().toAnsiString());
        all.erase(all.begin(), all.begin() + std::min<std::size_t>(2, all.size()));
        return all;
    }
};

// Return enters the list, Up and Down walk the six places within the ends, Left and Right the
// four difficulties from the options screen's (Normal here), each move with the tab's sound;
// Return starts the chosen run and ends the screen.
TEST_F(InfoPracticeTest, TheListChoosesThePlaceAndTheDifficultyAndReturnStartsTheRun) {
    infoScreen& screen = openPractice();
    EXPECT_EQ(practiceLines()[0], "Practice, Normal   (3 of 4, Left and Right)");
    EXPECT_EQ(practiceLines()[1], "Wave 1");  // not in the list: nothing marked
    struct keyCase {
        sf::Event event;
        int wave;
        int difficulty;
        bool sounds;
        int loop = 1;
    };
    const keyCase cases[] = {
        {keyPressed(sf::Keyboard::Return), 1, 2, true},  // into the list
        {keyPressed(sf::Keyboard::Up), 1, 2, false},       {keyPressed(sf::Keyboard::Down), 2, 2, true},
        {padMoved(sf::Joystick::PovY, 100.f), 3, 2, true}, {keyPressed(sf::Keyboard::Down), 4, 2, true},
        {keyPressed(sf::Keyboard::Down), 1, 2, true, 2},   {keyPressed(sf::Keyboard::Down), 1, 2, true, 3},
        {keyPressed(sf::Keyboard::Down), 1, 2, false, 3},  {keyPressed(sf::Keyboard::Up), 1, 2, true, 2},
        {keyPressed(sf::Keyboard::Up), 4, 2, true},        {keyPressed(sf::Keyboard::Right), 4, 3, true},
        {keyPressed(sf::Keyboard::Right), 4, 3, false},    {keyPressed(sf::Keyboard::Left), 4, 2, true},
        {keyPressed(sf::Keyboard::Left), 4, 1, true},      {keyPressed(sf::Keyboard::Left), 4, 0, true},
        {keyPressed(sf::Keyboard::Left), 4, 0, false},
    };
    for (const keyCase& c : cases) {
        EXPECT_TRUE(send(c.event));
        EXPECT_EQ(screen.m_practice.choice(), (practiceChoice{c.wave, c.difficulty, c.loop}))
            << c.wave << " " << c.difficulty << " " << c.loop;
        EXPECT_EQ(sounded(), c.sounds) << c.wave << " " << c.difficulty;
        EXPECT_EQ(screen.m_selectedTab, infoScreen::kPracticeTab);
    }
    EXPECT_EQ(practiceLines(), (std::vector<std::string>{"Practice, Infantile   (1 of 4, Left and Right)", "Wave 1",
                                                         "Wave 2", "Wave 3", "> The boss", "Loop 2", "Loop 3",
                                                         "Never ranked.   Return: start, Escape: back"}));
    EXPECT_FALSE(screen.practiceChosen());
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Return)));
    EXPECT_EQ(infoScreen::result, kPracticeRun);
    EXPECT_EQ(screen.practiceChosen(), (practiceChoice{kBossWave, 0}));
}

// Escape (B) in the list goes back to the tabs, where Up leaves the tab and Escape the screen;
// a pad's A enters the list and starts the run. Coming back from a run opens the list at it.
TEST_F(InfoPracticeTest, EscapeGoesBackToTheTabsAndTheTabComesBackAtTheRunPlayed) {
    infoScreen& screen = openPractice();
    for (const sf::Event& event : {keyPressed(sf::Keyboard::Return), keyPressed(sf::Keyboard::Down)})
        EXPECT_TRUE(send(event));
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Escape)));
    EXPECT_TRUE(sounded());
    EXPECT_FALSE(screen.m_practice.inList());
    EXPECT_EQ(infoScreen::result, kResultRunning);
    EXPECT_TRUE(send(padPressed(kPadA)));
    EXPECT_TRUE(send(padPressed(kPadB)));
    EXPECT_FALSE(screen.m_practice.inList());
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Up)));
    EXPECT_EQ(screen.m_selectedTab, infoScreen::kPracticeTab - 1);
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Escape)));
    EXPECT_EQ(infoScreen::result, kBackToMenu);

    infoScreen& back = openPractice(practiceChoice{3, 0});
    EXPECT_EQ(back.m_selectedTab, infoScreen::kPracticeTab);
    EXPECT_TRUE(back.m_practice.inList());
    EXPECT_EQ(practiceLines()[0], "Practice, Infantile   (1 of 4, Left and Right)");
    EXPECT_EQ(practiceLines()[3], "> Wave 3");
    EXPECT_FALSE(send(padPressed(kPadA)));
    EXPECT_EQ(back.practiceChosen(), (practiceChoice{3, 0}));

    infoScreen& afterLoop = openPractice(practiceChoice{1, 2, 3});
    EXPECT_EQ(practiceLines()[6], "> Loop 3");
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Return)));
    EXPECT_EQ(afterLoop.practiceChosen(), (practiceChoice{1, 2, 3}));
}

TEST_F(InfoScreenTest, StarTilesDriftDiagonally) {
    overrideDesktopMode(sf::VideoMode(1920, 1080, 32));
    sf::Image star;
    star.create(64, 64, sf::Color::White);
    m_folder.write("img/star.png", "");
    ASSERT_TRUE(star.saveToFile((m_folder.path() / "img/star.png").string()));
    infoScreen& screen = open();
    const sf::Vector2f before = screen.m_starTiles[0].getPosition();
    frames(1);
    const sf::Vector2f moved = screen.m_starTiles[0].getPosition() - before;
    EXPECT_NEAR(moved.x, -0.5f * 2.4f, 1e-4f);
    EXPECT_NEAR(moved.y, 0.5f * 1.8f, 1e-4f);
}

// The pad walks the tabs as the arrows do: a held stick is one step, B or Back goes back; A and
// Start do nothing here.
TEST_F(InfoScreenTest, APadWalksTheTabsAndGoesBack) {
    writeSound("sound/mousetab.wav");
    infoScreen& screen = open();
    struct padCase {
        sf::Event event;
        std::size_t tab;
        bool sounds;
    };
    const padCase cases[] = {{padMoved(sf::Joystick::PovY, 100.f), 1, true},
                             {padMoved(sf::Joystick::PovY, 0.f), 1, false},
                             {padMoved(sf::Joystick::Y, 70.f), 2, true},
                             {padMoved(sf::Joystick::Y, 100.f), 2, false},  // still the same push
                             {padMoved(sf::Joystick::Y, 20.f), 2, false},
                             {padMoved(sf::Joystick::Y, 40.f), 2, false},  // never came back under 15 %
                             {padMoved(sf::Joystick::Y, 0.f), 2, false},
                             {padMoved(sf::Joystick::Y, -40.f), 1, true},
                             {padPressed(kPadA), 1, false},
                             {padPressed(kPadStart), 1, false}};
    for (const padCase& c : cases) {
        screen.m_tabSound.stop();
        EXPECT_TRUE(screen.handleEvent(testWindow(), c.event));
        EXPECT_EQ(screen.m_selectedTab, c.tab);
        EXPECT_EQ(screen.m_tabSound.sound().getStatus() == sf::Sound::Playing, c.sounds) << c.tab;
    }
    for (const unsigned button : {kPadB, kPadBack}) {
        infoScreen& again = open();
        EXPECT_FALSE(again.handleEvent(testWindow(), padPressed(button)));
        EXPECT_EQ(infoScreen::result, 2);
    }
}

TEST_F(InfoScreenTest, EscapeOrClosingLeavesAtAnyTime) {
    for (const sf::Event& ending : {keyPressed(sf::Keyboard::Escape), windowClosed()}) {
        infoScreen& screen = open();
        frames(10);  // still sliding in
        EXPECT_EQ(infoScreen::result, 1);
        EXPECT_FALSE(screen.handleEvent(testWindow(), ending));
        EXPECT_EQ(infoScreen::result, 2);
        EXPECT_FALSE(screen.start(testWindow()));
    }
}

TEST_F(InfoScreenTest, MissingFilesAreReportedAndSettingsFallBack) {
    for (const char* folder : {"img", "sound"}) std::filesystem::remove_all(m_folder.path() / folder);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    infoScreen& screen = open();
    frames(2);
    screen.render(testWindow());
    const std::vector<std::string> out = lines(::testing::internal::GetCapturedStdout());
    const std::vector<std::string> err = lines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(out, (std::vector<std::string>{"15", "15", "1"}));
    for (const char* line : {"Could not load options data from options.xml", "Could not load transition.wav.",
                             "Could not load star.png", "Could not load spinner.png", "Could not load mousetab.wav"})
        EXPECT_THAT(err, ::testing::Contains(line));
    EXPECT_FLOAT_EQ(screen.m_tabSound.sound().getVolume(), 15.f);
}

// The loaded values print signed, the working copies unsigned, as the menu prints them: a
// negative value shows wrapped round the second time.
TEST_F(InfoScreenTest, LoadedSettingsAreEchoedTwice) {
    writeSettings(40, -10, -2147483647 - 1);
    ::testing::internal::CaptureStdout();
    infoScreen& screen = open();
    EXPECT_EQ(lines(::testing::internal::GetCapturedStdout()),
              (std::vector<std::string>{"40", "-10", "-2147483648", "40", "4294967286", "2147483648"}));
    EXPECT_EQ(screen.m_transitionSound.getVolume(), 0.f);
}

}  // namespace
