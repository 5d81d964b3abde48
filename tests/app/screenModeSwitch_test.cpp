// F11 and Alt+Return on the screens the player meets, through the frame loop and the game's own
// window keeper, on a real window of the virtual display: the screen goes on, drawn at its size
// and letterboxed in the window; the next screen lays out for the new size; a fight pauses as
// when the player looks away, on its tape as well; the mode is kept in the mode file.
#include "app/commandLine.hpp"
#include "app/gameWindow.hpp"
#include "app/settings.hpp"
#include "base/frameLoop.hpp"
#include "base/platform.hpp"
#include "base/screenFit.hpp"
#include "base/screenWindow.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"
#include "level/tapePlayback.hpp"
#include "records/recording.hpp"
#include "screens/menuScreen.hpp"
#include "screens/optionsScreen.hpp"
#include "screens/replayScreen.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using namespace korvane;
using korvane::testing::keyPressed;
using korvane::testing::keyReleased;
using korvane::testing::scopedRunFolder;

enum class switchedScreen { menu, options, fight, caption };

struct modeSwitchCase {
    const char* name;
    switchedScreen screen;
    bool withAlt;  // Alt+Return, else F11
};

// The window a switch opens: a shape of its own, smaller than any test display.
constexpr unsigned kWindowWidth = 720;
constexpr unsigned kWindowHeight = 480;

sf::Event switchKey(bool withAlt, bool pressed) {
    sf::Event event = pressed ? keyPressed(withAlt ? sf::Keyboard::Return : sf::Keyboard::F11)
                              : keyReleased(withAlt ? sf::Keyboard::Return : sf::Keyboard::F11);
    event.key.alt = withAlt;
    return event;
}

class modeSwitchRig : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("data/.keep", "");
        ASSERT_TRUE(opstruct::saveOptions(opstruct{0, 0, 1}, kOptionsPath.c_str()));
        overridePointerPosition(sf::Vector2i(-50, -50));  // away from every item
        menuScreen::result = optionsScreen::result = levelScreen::result = 0;
        installWindowKeeper(&keeper);
        keeper.open(window);
        ASSERT_TRUE(window.isOpen());
        window.setFramerateLimit(0);
    }
    void TearDown() override {
        screen.reset();
        installWindowKeeper(nullptr);
        setWindowedMode(std::nullopt);
        overridePointerPosition(std::nullopt);
        window.close();
    }

    // One frame whose events are the switch key pressed and let go.
    bool pressSwitch(bool withAlt = false) {
        std::deque<sf::Event> events{switchKey(withAlt, true), switchKey(withAlt, false)};
        const eventSource source = [&events](sf::Event& event) {
            if (events.empty()) return false;
            event = events.front();
            events.pop_front();
            return true;
        };
        clock.advance(kTimePerFrame * 2.f);
        if (!pumpFrame(window, *screen, clock, accumulator, source)) return false;
        window.setFramerateLimit(0);
        return true;
    }
    // A few frames without events.
    bool play(int frames) {
        const eventSource none = [](sf::Event&) { return false; };
        for (int i = 0; i < frames; ++i) {
            clock.advance(kTimePerFrame);
            if (!pumpFrame(window, *screen, clock, accumulator, none)) return false;
        }
        return true;
    }
    sf::Vector2u desktop() const { return {realDesktopMode().width, realDesktopMode().height}; }
    std::string savedMode() const { return folder.read(kScreenModePath); }

    scopedRunFolder folder{true};
    gameWindowKeeper keeper{screenMode{true, kWindowWidth, kWindowHeight}, std::filesystem::path(kScreenModePath)};
    sf::RenderWindow window;
    std::unique_ptr<frameScreen> screen;
    levelScreen* level = nullptr;
    std::optional<levelTape> tape;
    manualClock clock;
    manualClock fireClock;
    sf::Time accumulator;
};

class screenModeSwitch : public modeSwitchRig, public ::testing::WithParamInterface<modeSwitchCase> {};

TEST_P(screenModeSwitch, goesToAWindowAndBackWithTheScreenWholeAndAFightPaused) {
    const modeSwitchCase& c = GetParam();
    switch (c.screen) {
        case switchedScreen::menu: screen = std::make_unique<menuScreen>(); break;
        case switchedScreen::options: screen = std::make_unique<optionsScreen>(); break;
        case switchedScreen::fight:
        case switchedScreen::caption: {
            tape.emplace(levelTape::recorder(7u, "1.0"));
            auto made = std::make_unique<levelScreen>(window, &fireClock, &*tape);
            level = made.get();
            screen = std::move(made);
            break;
        }
    }
    ASSERT_TRUE(screen->start(window));
    if (c.screen == switchedScreen::fight) level->setIntroClocks(sf::seconds(10.5f), sf::seconds(10.5f));
    ASSERT_TRUE(play(3));
    const std::uint64_t before = level ? level->stateDigest() : 0;

    // Fullscreen to a window: the screen goes on at its own size, letterboxed.
    ASSERT_TRUE(pressSwitch(c.withAlt));
    EXPECT_EQ(window.getSize(), sf::Vector2u(kWindowWidth, kWindowHeight));
    EXPECT_EQ(drawnSize(window), desktop());
    const sf::View letterboxed = fittedView(sf::Vector2f(desktop()), window.getSize());
    EXPECT_EQ(window.getView().getViewport(), letterboxed.getViewport());
    EXPECT_EQ(desktopMode().width, kWindowWidth);  // what the next screen lays out for
    EXPECT_EQ(desktopMode().height, kWindowHeight);
    EXPECT_EQ(savedMode(), "korvane screen mode 1\nmode window\nwindow 720 480\nend\n");
    if (level) {
        // As when the player looks away: paused in a fight, owed during a caption.
        EXPECT_EQ(level->input().lastEvent().type, sf::Event::LostFocus);
        EXPECT_EQ(level->input().paused(), c.screen == switchedScreen::fight);
        EXPECT_EQ(level->input().pauseOwed(), c.screen == switchedScreen::caption);
        if (c.screen == switchedScreen::fight) {
            ASSERT_TRUE(play(30));
            EXPECT_EQ(level->stateDigest(), before);  // nothing moves while paused
        }
    }

    // And back: the whole screen again, and the fight still paused.
    ASSERT_TRUE(play(2));
    ASSERT_TRUE(pressSwitch(c.withAlt));
    EXPECT_EQ(window.getSize(), desktop());
    EXPECT_EQ(window.getView().getViewport(), sf::FloatRect(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(drawnSize(window), desktop());
    EXPECT_EQ(desktopMode().width, desktop().x);
    EXPECT_EQ(savedMode(), "korvane screen mode 1\nmode fullscreen\nwindow 720 480\nend\n");
    if (level) {
        EXPECT_EQ(level->input().paused(), c.screen == switchedScreen::fight);
        // The tape has each switch as the player looking away, so the run replays the same.
        const recording run = tape->finish(endOfRun(level->outcome(), kLevelLeft, tape->steps()));
        const recordedKey away = *recordedActionsOf(actionSet::of({action::interrupted}));
        int lostFocus = 0;
        for (const recordedFrame& frame : run.frames)
            lostFocus += static_cast<int>(std::count(frame.keys.begin(), frame.keys.end(), away));
        EXPECT_EQ(lostFocus, 2);
    }
    ASSERT_TRUE(play(2));

    // Once more to a window, where the next screen lays out for the window itself.
    ASSERT_TRUE(pressSwitch(c.withAlt));
    screen.reset();
    optionsScreen::result = 0;
    screen = std::make_unique<optionsScreen>();
    ASSERT_TRUE(screen->start(window));
    EXPECT_EQ(drawnSize(window), sf::Vector2u(kWindowWidth, kWindowHeight));
    EXPECT_EQ(window.getView().getViewport(), sf::FloatRect(0.f, 0.f, 1.f, 1.f));
    EXPECT_TRUE(play(2));
}

INSTANTIATE_TEST_SUITE_P(table, screenModeSwitch,
                         ::testing::Values(modeSwitchCase{"menu", switchedScreen::menu, false},
                                           modeSwitchCase{"options", switchedScreen::options, true},
                                           modeSwitchCase{"fight", switchedScreen::fight, false},
                                           modeSwitchCase{"caption", switchedScreen::caption, true}),
                         [](const ::testing::TestParamInfo<modeSwitchCase>& info) { return info.param.name; });

// A run recorded with two switches in its fight plays back the same in a plain window: the
// switches are on its tape as the player looking away, and the play never saw the window change.
TEST_F(modeSwitchRig, aRunSwitchedInItsFightReplaysTheSame) {
    tape.emplace(levelTape::recorder(20261216u, "1.0"));
    auto made = std::make_unique<levelScreen>(window, nullptr, &*tape);
    level = made.get();
    screen = std::move(made);
    ASSERT_TRUE(screen->start(window));
    // Past the caption, the ship moves right and fires; switched away and resumed, twice.
    const std::map<int, std::vector<sf::Event>> script{
        {700, {keyPressed(sf::Keyboard::Right)}},  {710, {keyPressed(sf::Keyboard::Space)}},
        {760, {keyReleased(sf::Keyboard::Space)}}, {800, {keyPressed(sf::Keyboard::P)}},
        {840, {keyPressed(sf::Keyboard::Space)}},  {900, {keyPressed(sf::Keyboard::P)}},
        {960, {keyReleased(sf::Keyboard::Right)}}, {1000, {keyPressed(sf::Keyboard::L)}}};
    bool goesOn = true;
    for (int frame = 0; goesOn && frame < 1100; ++frame) {
        if (frame == 780 || frame == 880) {
            goesOn = pressSwitch(frame == 880);
            continue;
        }
        if (const auto events = script.find(frame); events != script.end())
            for (const sf::Event& event : events->second)
                if (goesOn) goesOn = level->handleEvent(window, event);
        if (goesOn) goesOn = level->step(window, kTimePerFrame);
        if (goesOn) level->endSteps(window);
    }
    ASSERT_EQ(levelScreen::result, kLevelLost);
    const runResult played = level->outcome();
    const recording run = tape->finish(endOfRun(played, levelScreen::result, tape->steps()));
    std::istringstream text(writeRecording(run));
    recordingReading reading = readRecording(text, "1.0");
    ASSERT_TRUE(reading.run) << reading.problem;
    screen.reset();

    overrideDesktopMode(sf::VideoMode(run.screenWidth, run.screenHeight));
    levelScreen::result = 0;
    sf::RenderWindow& plain = korvane::testing::testWindow();
    levelTape player = levelTape::player(*reading.run);
    levelScreen replayed(plain, nullptr, &player);
    replayed.playUnseen();
    ASSERT_TRUE(replayed.start(plain));
    while (player.nextFrame() && playFrame(replayed, player, plain)) {
    }
    overrideDesktopMode(std::nullopt);
    EXPECT_EQ(player.firstDifference(), std::nullopt);
    EXPECT_EQ(endOfRun(replayed.outcome(), levelScreen::result, player.steps()), run.end);
}

// The player resizes the window: the screen stays whole in it, the next one lays out for it, the
// size is kept, and a window made smaller than 640x480 is set back to that.
TEST_F(modeSwitchRig, aResizedWindowIsKeptAndNeverSmallerThan640x480) {
    menuScreen::result = 0;
    screen = std::make_unique<menuScreen>();
    ASSERT_TRUE(screen->start(window));
    ASSERT_TRUE(pressSwitch());
    const auto resizeTo = [&](sf::Vector2u size) {
        window.setSize(size);
        std::deque<sf::Event> events(1);
        events[0].type = sf::Event::Resized;
        events[0].size = {size.x, size.y};
        const eventSource source = [&events](sf::Event& event) {
            if (events.empty()) return false;
            event = events.front();
            events.pop_front();
            return true;
        };
        return pumpFrame(window, *screen, clock, accumulator, source);
    };
    ASSERT_TRUE(resizeTo({700, 500}));
    EXPECT_EQ(window.getSize(), sf::Vector2u(700, 500));
    EXPECT_EQ(window.getView().getViewport(), fittedView(sf::Vector2f(desktop()), {700, 500}).getViewport());
    EXPECT_EQ(drawnSize(window), desktop());
    EXPECT_EQ(desktopMode().width, 700u);
    EXPECT_EQ(desktopMode().height, 500u);
    EXPECT_EQ(savedMode(), "korvane screen mode 1\nmode window\nwindow 700 500\nend\n");

    ASSERT_TRUE(resizeTo({500, 300}));
    EXPECT_EQ(window.getSize(), sf::Vector2u(640, 480));
    EXPECT_EQ(desktopMode().width, 640u);
    EXPECT_EQ(desktopMode().height, 480u);
    EXPECT_EQ(savedMode(), "korvane screen mode 1\nmode window\nwindow 640 480\nend\n");
}

// A replay reads nothing but its file: switched twice while it plays, it ends as recorded (a
// pause it took from a switch would shift every recorded pause after it).
TEST_F(modeSwitchRig, aReplayPlayingHearsNothingOfASwitch) {
    const std::string path = std::string(KORVANE_SOURCE_DIR) + "/tests/replays/pauses.rec";
    recordingReading reading = loadRecording(path, gameVersion());
    ASSERT_TRUE(reading.run) << reading.problem;
    const recording run = *reading.run;
    overrideDesktopMode(sf::VideoMode(run.screenWidth, run.screenHeight));
    drawScreensAt(sf::Vector2u(run.windowWidth, run.windowHeight));
    levelScreen::result = 0;
    auto made = std::make_unique<replayScreen>(window, run);
    replayScreen& replay = *made;
    screen = std::move(made);
    ASSERT_TRUE(replay.start(window));
    // Switched in the fight, while it runs: a pause would hold the play until the recorded P.
    int switches = 0;
    int lastSwitch = -1000;
    for (int frame = 0;; ++frame) {
        const levelScreen& level = replay.level();
        const bool running =
            level.clocks().waveIntroOver() && level.clocks().bossIntroOver() && !level.input().paused();
        const bool switching = switches < 2 && running && frame - lastSwitch > 300;
        if (switching) {
            ++switches;
            lastSwitch = frame;
        }
        if (!(switching ? pressSwitch(switches == 2) : replay.beginFrame(window))) break;
    }
    drawScreensAt(std::nullopt);
    overrideDesktopMode(std::nullopt);
    EXPECT_EQ(switches, 2);
    EXPECT_EQ(endOfRun(replay.outcome(), replay.levelResult(), run.end.steps), run.end);
}

}  // namespace
