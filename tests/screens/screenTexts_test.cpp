// Every text a player sees comes through the catalog. In the pseudo-language the catalog brackets
// each of its texts ("[Options~~]"), so a letter drawn outside every bracket came from somewhere
// else: a text that escaped the catalog. Every screen is driven in the pseudo-language (the layout
// scenes, and tours of what they do not show), and every text drawn on the way is read, whoever
// draws it (support/drawnTexts.hpp sees them all).
//
// What a screen may show as it is, the data: numbers, dates and times (no letters), whatever
// stands inside a translated text (a path, a score), the game's name and the players', and the
// names of keys and pad buttons the game shows as the keyboard library and the pad print them
// ("LControl", "F11", "P", "Start"); the names it says in words ("Space") come from the catalog.

#include "app/settings.hpp"
#include "app/shell.hpp"
#include "base/platform.hpp"
#include "input/controlBindings.hpp"
#include "input/controlSettings.hpp"
#include "input/keyNames.hpp"
#include "language/translation.hpp"
#include "level/levelScreen.hpp"
#include "records/recording.hpp"
#include "screens/controlsScreen.hpp"
#include "screens/infoScreen.hpp"
#include "screens/loseScreen.hpp"
#include "screens/optionsScreen.hpp"
#include "screens/replayScreen.hpp"
#include "screens/winScreen.hpp"
#include "support/drawnTexts.hpp"
#include "support/layoutScenes.hpp"
#include "support/levelDriver.hpp"
#include "support/scopedLanguage.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::keyPressed;
using testing::keyPressedWithControl;
using testing::scopedRunFolder;
using testing::typed;

std::string utf8Of(const sf::String& text) {
    const auto bytes = text.toUtf8();
    return std::string(bytes.begin(), bytes.end());
}

// A letter or a digit of a word: ASCII's, and every character past it but the punctuation
// of Latin-1 and the general punctuation block.
bool inWord(sf::Uint32 c) {
    if (c < 128) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c >= 0xA0 && c <= 0xBF) return false;
    if (c == 0xD7 || c == 0xF7) return false;
    return c < 0x2000 || c > 0x206F;
}

bool isLetter(sf::Uint32 c) { return inWord(c) && !(c >= '0' && c <= '9'); }

// The words of `text` that stand outside every bracket, have a letter and are not `data`.
std::vector<std::string> escapedWords(const sf::String& text, const std::set<std::string>& data) {
    std::vector<std::string> escaped;
    int depth = 0;
    sf::String word;
    const auto endWord = [&] {
        bool letters = false;
        for (const sf::Uint32 c : word) letters = letters || isLetter(c);
        if (letters && data.count(utf8Of(word)) == 0) escaped.push_back(utf8Of(word));
        word.clear();
    };
    for (const sf::Uint32 c : text) {
        if (c == '[') ++depth;
        if (depth == 0 && inWord(c)) {
            word += c;
            continue;
        }
        endWord();
        if (c == ']' && depth > 0) --depth;
    }
    endWord();
    return escaped;
}

TEST(pseudoLanguageCheck, findsTheWordsOutsideTheBracketsThatAreNoData) {
    const std::set<std::string> data{"Ada", "LControl"};
    const struct {
        const char* text;
        std::vector<std::string> escaped;
    } cases[] = {
        {"[Options~~]", {}},
        {"[[Space~][ or ~][Return~~]: skip~~~]", {}},
        {"> 1.  41230  [wave 3~]  97%  2026-12-15 20:41", {}},
        {"[Score: ~~]123450", {}},
        {"Ada: 900  [boss~]  2026-12-15", {}},
        {"[, ]LControl", {}},
        {"[Replay~~]\nEasy as Pie\n2026-12-15", {"Easy", "as", "Pie"}},
        {"Adam: 900", {"Adam"}},
        {"Shared, on the clipboard and in [data/x]", {"Shared", "on", "the", "clipboard", "and", "in"}},
        {"x4", {"x4"}},
        {"]stray [inside] after", {"stray", "after"}},
        {"Привет", {"Привет"}},
        {"Ünter", {"Ünter"}},
        {"[Eins] — 3 × 4 · «5»", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(escapedWords(screenText(c.text), data), c.escaped) << c.text;
}

// A text inside another drawable (a button's caption) is seen as a text drawn by itself is, and
// none once the watch is gone.
TEST(drawnTexts, everyTextDrawnWhileWatchedIsSeen) {
    struct captioned : sf::Drawable {
        sf::Text caption;
        void draw(sf::RenderTarget& target, sf::RenderStates states) const override { target.draw(caption, states); }
    };
    sf::RenderWindow& target = testing::testWindow();
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(std::string(KORVANE_GAME_DIR) + "/fonts/contb.ttf"));
    sf::Text plain("plain", font);
    captioned button;
    button.caption = sf::Text("inside", font);
    sf::RenderStates moved;
    moved.transform.translate(10.f, 20.f);
    std::vector<std::string> seen;
    {
        const testing::textWatch watch;
        EXPECT_TRUE(testing::textWatch::watching());
        target.draw(plain);
        target.draw(button, moved);
        target.draw(sf::RectangleShape({4.f, 4.f}));
        for (const testing::drawnText& text : watch.texts()) seen.push_back(text.string.toAnsiString());
        ASSERT_EQ(watch.texts().size(), 2u);
        EXPECT_EQ(watch.texts()[0].bounds, plain.getGlobalBounds());
        EXPECT_EQ(watch.texts()[1].bounds, moved.transform.transformRect(button.caption.getGlobalBounds()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"plain", "inside"}));
    EXPECT_FALSE(testing::textWatch::watching());
    const testing::textWatch later;
    target.draw(plain);
    EXPECT_EQ(later.texts().size(), 1u);
}

// The window titles screens took on their own (a replay taken over), in the tours' last language.
std::vector<sf::String> ownTitles;

// What a tour needs: the window and a fresh run folder of its own.
struct tour {
    std::string name;
    std::function<void(sf::RenderWindow&, scopedRunFolder&)> visit;
};

// Steps a screen as the frame loop does and draws the frame it came to.
void show(frameScreen& screen, sf::RenderWindow& window, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
        if (!screen.beginFrame(window) || !screen.step(window, kTimePerFrame) || !screen.endSteps(window)) break;
    }
    screen.render(window);
}

void press(frameScreen& screen, sf::RenderWindow& window, const sf::Event& event) {
    screen.handleEvent(window, event);
    show(screen, window);
}

// The names the screens show as they are: the game's own, which every language writes so, and
// the players' the tours give (the player's own and the friends').
const std::set<std::string> kNames{"Korvane", "Ada", "Lovelace", "Bo"};

// A friend's run of each kind the tables list, Ada's of Easy as Pie and Bo's of today.
void keepFriendRuns(const scopedRunFolder& folder, const std::string& today) {
    folder.write("data/friends/runs",
                 "korvane friends 1\n"
                 "1 41230 4 2 40 2026-12-14T18:02:55Z hold - 00000000000000a1.rec Ada Lovelace\n"
                 "1 900 2 0 10 " +
                     today + "T08:00:00Z tap " + today +
                     " 00000000000000a2.rec Bo\n"
                     "end\n");
    folder.write("data/friends/00000000000000a1.rec", "Ada's recording");
    folder.write("data/friends/00000000000000a2.rec", "Bo's recording");
}

void writeOptions(int difficulty) {
    ASSERT_TRUE(opstruct::saveOptions(opstruct{40, 40, difficulty}, kOptionsPath.c_str()));
}

// The info screen on `tab`, every frame drawn.
void openInfo(infoScreen& screen, sf::RenderWindow& window, std::size_t tab) {
    infoScreen::result = 0;
    screen.start(window);
    show(screen, window, 70);
    while (screen.m_selectedTab < tab) press(screen, window, keyPressed(sf::Keyboard::Down));
}

recording shortRun(sf::RenderWindow& window) {
    recording run;
    run.version = "1.0";
    run.screenWidth = run.windowWidth = window.getSize().x;
    run.screenHeight = run.windowHeight = window.getSize().y;
    run.difficulty = 3;
    run.frames.assign(120, recordedFrame{1, 100000, {}, "", {}});
    return run;
}

const tour kTours[] = {
    {"options, every value",
     [](sf::RenderWindow& window, scopedRunFolder&) {
         optionsScreen::result = 0;
         optionsScreen screen;
         screen.start(window);
         show(screen, window, 10);
         // Each row to its lowest and its highest value: the volumes Off, every difficulty.
         for (int row = 0; row < static_cast<int>(optionsScreen::rowCount); ++row) {
             for (int i = 0; i < 25; ++i) press(screen, window, keyPressed(sf::Keyboard::Left));
             for (int i = 0; i < 25; ++i) press(screen, window, keyPressed(sf::Keyboard::Right));
             press(screen, window, keyPressed(sf::Keyboard::Down));
         }
     }},
    {"controls, waits, refusals and every setting",
     [](sf::RenderWindow& window, scopedRunFolder&) {
         controlsScreen::result = 0;
         controlsScreen screen(controlsScreen::from::info);
         screen.start(window);
         show(screen, window);
         // A key awaited (and left as it was), then fire's pad button: button 12, which the pad
         // prints no name on; then the same button for pause, refused, as it is fire's only one.
         press(screen, window, keyPressed(sf::Keyboard::Return));
         press(screen, window, keyPressed(sf::Keyboard::Escape));
         for (int i = 0; i < 4; ++i) press(screen, window, keyPressed(sf::Keyboard::Down));
         for (int i = 0; i < 2; ++i) press(screen, window, keyPressed(sf::Keyboard::Right));
         press(screen, window, keyPressed(sf::Keyboard::Return));
         press(screen, window, testing::padPressed(12));
         press(screen, window, keyPressed(sf::Keyboard::Up));
         press(screen, window, keyPressed(sf::Keyboard::Return));
         press(screen, window, testing::padPressed(12));
         // Every setting row both ways, and the defaults back.
         for (std::size_t row = 0; row < controlsScreen::kRowCount; ++row) {
             press(screen, window, keyPressed(sf::Keyboard::Down));
             press(screen, window, keyPressed(sf::Keyboard::Return));
             press(screen, window, keyPressed(sf::Keyboard::Return));
         }
     }},
    {"info, every tab of a new player",
     [](sf::RenderWindow& window, scopedRunFolder&) {
         infoScreen screen;
         openInfo(screen, window, 0);
         for (std::size_t tab = 1; tab < infoScreen::kTabCount; ++tab) {
             press(screen, window, keyPressed(sf::Keyboard::Down));
             show(screen, window, 10);
         }
     }},
    {"info, scores of every difficulty, friends and the last run",
     [](sf::RenderWindow& window, scopedRunFolder& folder) {
         writeOptions(1);
         std::string table = "korvane scores 3\n";
         for (int i = 0; i < 4; ++i)
             table += "1 " + std::to_string(9000 - i) + " 4 2 97 2026-12-15T20:41:07Z - tap 1\n";
         table += "1 80 1 0 3 2026-12-15T20:41:07Z - hold 2\n2 100 2 1 50 2026-12-14T18:02:55Z - tap 1\n";
         folder.write("data/scores", table + "end\n");
         folder.write("data/replays/last.rec",
                      "korvane replay 1\nversion 1.0\nseed 7\nscreen 800 600\nwindow 800 "
                      "600\ndifficulty 3\n");
         keepFriendRuns(folder, "2026-12-15");
         infoScreen screen;
         openInfo(screen, window, infoScreen::kScoresTab);
         for (int i = 0; i < 4; ++i) press(screen, window, keyPressed(sf::Keyboard::Left));
         for (int i = 0; i < 4; ++i) press(screen, window, keyPressed(sf::Keyboard::Right));
         for (int i = 0; i < 2; ++i) press(screen, window, keyPressed(sf::Keyboard::Left));
         press(screen, window, keyPressed(sf::Keyboard::Return));
         for (int i = 0; i < 8; ++i) press(screen, window, keyPressed(sf::Keyboard::Down));
     }},
    {"info, damaged score tables",
     [](sf::RenderWindow& window, scopedRunFolder& folder) {
         for (const char* damaged : {"korvane scores 3\n1 9000 4 2 97 2026-12-15T20:41:07Z - tap 1\n",
                                     "korvane scores 3\n1 nine 4 2 97 2026-12-15T20:41:07Z - tap 1\nend\n",
                                     "korvane scores 9\nend\n", "a shopping list\n", ""}) {
             folder.write("data/scores", damaged);
             infoScreen screen;
             openInfo(screen, window, infoScreen::kScoresTab);
         }
     }},
    {"info, the cards: a name typed, a run shared",
     [](sf::RenderWindow& window, scopedRunFolder& folder) {
         folder.write("data/scores", "korvane scores 3\n1 8100 3 1 47 2026-12-15T20:41:07Z best-1.rec tap 1\nend\n");
         folder.write("data/replays/best-1.rec", "a recording");
         writeOptions(1);
         cardHandlers handlers;
         handlers.share = [&](const std::string&, const std::string& name) {
             return sharedRun{folder.path() / (name + "-8100-2026-12-15.korvane-run"), "korvane-run-1:AAAA",
                              std::nullopt};
         };
         infoScreen screen(std::nullopt, std::nullopt, false, handlers);
         openInfo(screen, window, infoScreen::kScoresTab);
         press(screen, window, keyPressedWithControl(sf::Keyboard::N));
         for (int i = 0; i < 20; ++i) press(screen, window, keyPressed(sf::Keyboard::BackSpace));
         for (const char c : std::string("Ada")) press(screen, window, typed(c));
         press(screen, window, keyPressed(sf::Keyboard::Return));
         press(screen, window, keyPressed(sf::Keyboard::Return));
         press(screen, window, keyPressedWithControl(sf::Keyboard::C));
         // A share that fails says why.
         handlers.share = [](const std::string&, const std::string&) {
             return sharedRun{"", "", std::string("the documents folder is full")};
         };
         infoScreen failing(std::nullopt, std::nullopt, false, handlers);
         openInfo(failing, window, infoScreen::kScoresTab);
         press(failing, window, keyPressed(sf::Keyboard::Return));
         press(failing, window, keyPressedWithControl(sf::Keyboard::C));
     }},
    {"info, the Controls tab with other keys and a damaged controls file",
     [](sf::RenderWindow& window, scopedRunFolder&) {
         controlSettings controls;
         controls.bindings.bindKey(boundAction::fire, 1, sf::Keyboard::LControl);
         controls.bindings.bindKey(boundAction::left, 0, sf::Keyboard::A);
         controls.bindings.bindButton(boundAction::fire, 12);
         controls.fire = fireMode::hold;
         const testing::scopedControls inForce(controls, controlsFileFault::damaged);
         infoScreen screen;
         openInfo(screen, window, 0);
         for (int i = 0; i < 5; ++i) press(screen, window, keyPressed(sf::Keyboard::Down));
     }},
    {"info, practice in its list",
     [](sf::RenderWindow& window, scopedRunFolder&) {
         infoScreen screen;
         openInfo(screen, window, infoScreen::kPracticeTab);
         press(screen, window, keyPressed(sf::Keyboard::Return));
         for (int i = 0; i < 6; ++i) press(screen, window, keyPressed(sf::Keyboard::Down));
         for (int i = 0; i < 4; ++i) press(screen, window, keyPressed(sf::Keyboard::Right));
     }},
    {"info, today with runs of the day",
     [](sf::RenderWindow& window, scopedRunFolder& folder) {
         const std::time_t now = std::time(nullptr);
         char day[16];
         std::strftime(day, sizeof day, "%Y-%m-%d", std::gmtime(&now));
         writeOptions(1);
         keepFriendRuns(folder, day);
         folder.write("data/days/runs", std::string("korvane days 1\n1 8100 3 1 47 ") + day + "T09:00:00Z tap " + day +
                                            " 00000000000000b1.rec Ada\nend\n");
         infoScreen screen;
         openInfo(screen, window, infoScreen::kTodayTab);
     }},
    {"level, every introduction, practice and loops",
     [](sf::RenderWindow& window, scopedRunFolder& folder) {
         folder.write("data/.keep", "");
         writeOptions(0);
         const struct { int wave, loop; } starts[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {4, 3}};
         for (const auto& start : starts) {
             levelScreen::result = 0;
             testing::levelDriver driver(window, [&](levelScreen& level) { level.startAt(start.wave, 0, start.loop); });
             for (int second = 0; second < 22; ++second) {
                 driver.play(window, 30);
                 driver.level.render(window);
             }
         }
     }},
    {"replay, playing, paused, fast, taken over, and the demo",
     [](sf::RenderWindow& window, scopedRunFolder&) {
         for (const replayScreen::viewing how : {replayScreen::viewing::replay, replayScreen::viewing::demo}) {
             levelScreen::result = 0;
             replayScreen viewer(window, shortRun(window), "2026-12-15T20:41:07Z", how);
             viewer.start(window);
             show(viewer, window, 30);
             if (how == replayScreen::viewing::demo) continue;
             press(viewer, window, keyPressed(sf::Keyboard::P));
             press(viewer, window, keyPressed(sf::Keyboard::P));
             press(viewer, window, keyPressed(sf::Keyboard::F));
             press(viewer, window, keyPressed(sf::Keyboard::Return));
             show(viewer, window, 10);
             ownTitles.push_back(viewer.shownTitle());
         }
     }},
    {"closing screens of every ending",
     [](sf::RenderWindow& window, scopedRunFolder&) {
         winScreen won;
         won.start(window);
         show(won, window, 10);
         loseScreen lost;
         lost.start(window);
         show(lost, window, 10);
         // A practice run, a run ranked third, one not ranked, and runs won in later loops.
         const struct {
             bool practice;
             int place, firstLoop, loop;
         } endings[] = {{true, 0, 1, 1}, {false, 3, 1, 1}, {false, 0, 1, 1}, {false, 0, 2, 2}, {false, 2, 1, 2}};
         for (const auto& end : endings) {
             runEnding ending;
             ending.run.score = 4100;
             ending.run.practice = end.practice;
             ending.run.firstLoop = end.firstLoop;
             ending.run.loop = end.loop;
             ending.place = end.place;
             winScreen closing(ending);
             closing.start(window);
             show(closing, window, 10);
         }
     }},
};

class ScreenTexts : public ::testing::Test {
protected:
    void SetUp() override {
        overrideDesktopMode(sf::VideoMode(800, 600, 32));
        overridePointerPosition(sf::Vector2i(-50, -50));
    }
    void TearDown() override {
        overrideDesktopMode(std::nullopt);
        overridePointerPosition(std::nullopt);
    }
    // Every layout scene and every tour in `language`, each in a fresh run folder: each text
    // drawn, and the first scene it was seen in. KORVANE_TEXTS_PRINT lists them.
    std::map<sf::String, std::string> everyScreenIn(const std::string& language) {
        const testing::scopedLanguage inForce(language);
        EXPECT_TRUE(inForce.on()) << language;
        std::map<sf::String, std::string> seen;
        std::size_t drawn = 0;
        ownTitles.clear();
        const auto watch = [&](const std::string& name, const auto& visit) {
            scopedRunFolder folder(true);
            folder.write("data/.keep", "");
            writeOptions(1);
            const testing::textWatch watching;
            visit(testing::layoutWindow({800, 600}), folder);
            for (const testing::drawnText& text : watching.texts()) {
                ++drawn;
                seen.emplace(text.string, name);
            }
        };
        for (const testing::layoutScene& scene : testing::layoutScenes()) watch(scene.name, scene.measure);
        for (const tour& one : kTours) watch(one.name, one.visit);
        std::printf("in %s: %zu texts drawn, %zu different ones read\n", language.c_str(), drawn, seen.size());
        if (std::getenv("KORVANE_TEXTS_PRINT"))
            for (const auto& [text, where] : seen) std::printf("%s: %s\n", where.c_str(), utf8Of(text).c_str());
        return seen;
    }
};

// What the game shows as it is: the names of the keys and pad buttons it does not say in words
// (asked in the pseudo-language, where the others are bracketed), the game's name and the players'.
std::set<std::string> shownAsTheyAre() {
    std::set<std::string> data = kNames;
    for (int key = 0; key < sf::Keyboard::KeyCount; ++key) {
        const auto code = static_cast<sf::Keyboard::Key>(key);
        if (shownKeyName(code) == keyName(code)) data.insert(keyName(code));
    }
    for (unsigned button = 0; button < kPadButtonCount; ++button)
        if (padButtonName(button).find(' ') == std::string::npos) data.insert(padButtonName(button));
    return data;
}

TEST_F(ScreenTexts, EveryTextDrawnInThePseudoLanguageCameThroughTheCatalog) {
    const std::map<sf::String, std::string> seen = everyScreenIn("qps");
    const testing::scopedLanguage pseudo("qps");
    const std::set<std::string> data = shownAsTheyAre();
    EXPECT_EQ(data.count("Space"), 0u);
    for (const auto& [text, where] : seen) {
        std::string words;
        for (const std::string& word : escapedWords(text, data)) words += " " + word;
        EXPECT_TRUE(words.empty()) << "\"" << utf8Of(text) << "\" (" << where << ") escaped:" << words;
    }
    // Every screen's window title as the shell gives it, and those screens took on their own.
    for (unsigned screen = kIntro; screen <= kToday; ++screen) {
        if (screen == kQuit) continue;
        winScreen titled;
        giveScreenTitle(titled, screen);
        EXPECT_TRUE(escapedWords(titled.shownTitle(), {}).empty()) << screenTitle(screen);
    }
    EXPECT_FALSE(ownTitles.empty());
    for (const sf::String& title : ownTitles) EXPECT_TRUE(escapedWords(title, {}).empty()) << utf8Of(title);
}

// UTF-8 handed to the multimedia library as if each byte were a letter loses every letter
// outside ASCII (each becomes an invalid character): in Russian almost every text has them.
TEST_F(ScreenTexts, EveryLetterOfARussianTextReachesTheScreen) {
    for (const auto& [text, where] : everyScreenIn("ru")) {
        bool whole = true;
        for (const sf::Uint32 c : text) whole = whole && c <= 0x10FFFF;
        EXPECT_TRUE(whole) << "\"" << utf8Of(text) << "\" (" << where << ") lost its letters";
    }
}

}  // namespace
}  // namespace korvane
