/*
 * Drives screens through the frame loop and compares the order of their hook calls with lists
 * written out by hand. Many tests call pumpFrame with a queue of made-up events and a clock moved
 * by hand, so the number of steps is exact, and time left over stays in the accumulator from one
 * call to the next. Others go through start and run, which mark a screen as running in its result
 * slot before it is set up. The window and the installed keeper outlive a single test, so several
 * tests undo their changes to them at the end.
 */
#include "base/frameLoop.hpp"

#include "base/screenFit.hpp"
#include "base/screenWindow.hpp"

#include "support/displayInput.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace korvane;

// Records the order of the hooks and ends when told to.
class recordingScreen : public frameScreen {
public:
    std::vector<std::string> calls;
    int stepsUntilEnd = -1;

    // Names a close and a lost focus in the log and lumps the rest together as "event", which is
    // enough to tell what the loop passed on, replaced or swallowed. Only a close returns false,
    // and that ends the frame.
    bool handleEvent(sf::RenderWindow&, const sf::Event& event) override {
        calls.push_back(event.type == sf::Event::Closed      ? "closed"
                        : event.type == sf::Event::LostFocus ? "lost focus"
                                                             : "event");
        lastEvent = event;
        return event.type != sf::Event::Closed;
    }
    bool readsEvents() const override { return reads; }
    bool beginFrame(sf::RenderWindow&) override {
        calls.push_back("begin");
        return true;
    }
    bool step(sf::RenderWindow&, sf::Time dt) override {
        EXPECT_EQ(dt, kTimePerFrame);
        calls.push_back("step");
        // The check for a negative count comes first and skips the countdown, so -1 stays -1 and
        // never ends the screen. With 2, the first step leaves 1 and returns true, the second
        // leaves 0 and returns false.
        return stepsUntilEnd < 0 || --stepsUntilEnd > 0;
    }
    bool endSteps(sf::RenderWindow&) override {
        calls.push_back("end");
        return true;
    }
    void render(sf::RenderWindow&) override { calls.push_back("render"); }

    int result = 0;
    bool repeatsKeys = false;
    bool reads = true;
    // sf::Event is a union and this keeps just the latest one, so read only the member that fits
    // the type of the last event delivered.
    sf::Event lastEvent{};

protected:
    // Returns a reference, so what the base class writes shows up in result: 0 before the first
    // start, 1 once running. A test can also write it to stand for a screen that has already run.
    int& resultSlot() override { return result; }
    void prepare(sf::RenderWindow&) override { calls.push_back("prepare"); }
    bool keepsKeyRepeat() const override { return repeatsKeys; }
    void setUp(sf::RenderWindow&) override {
        EXPECT_EQ(result, 1);  // already marked running
        calls.push_back("setUp");
    }
};

// The returned source holds the queue by reference, so the queue must outlive it. Events that a
// frame leaves unread stay in the queue for the next pumpFrame.
eventSource from(std::deque<sf::Event>& queue) {
    return [&queue](sf::Event& event) {
        if (queue.empty()) return false;
        event = queue.front();
        queue.pop_front();
        return true;
    };
}

TEST(frameLoop, theFixedStepIsSixtiethOfASecondInWholeMicroseconds) {
    EXPECT_EQ(kTimePerFrame.asMicroseconds(), 16666);
}

TEST(frameLoop, runsEventsThenAsManyStepsAsTheTimeHoldsThenDraws) {
    recordingScreen screen;
    manualClock clock;
    sf::Time accumulator;
    std::deque<sf::Event> events{korvane::testing::keyPressed(sf::Keyboard::A),
                                 korvane::testing::keyPressed(sf::Keyboard::B)};
    // 49999 microseconds: after two steps 16667 are left, still more than 16666, so a third step
    // runs and 1 is left over.
    clock.advance(sf::microseconds(3 * 16666 + 1));
    ASSERT_TRUE(pumpFrame(korvane::testing::testWindow(), screen, clock, accumulator, from(events)));
    EXPECT_EQ(screen.calls,
              (std::vector<std::string>{"event", "event", "begin", "step", "step", "step", "end", "render"}));
    EXPECT_EQ(accumulator, sf::microseconds(1));

    // Exactly one step's worth is not more than a step: it waits for the next frame.
    screen.calls.clear();
    // With the 1 left over this makes exactly 16666.
    clock.advance(sf::microseconds(16665));
    ASSERT_TRUE(pumpFrame(korvane::testing::testWindow(), screen, clock, accumulator, from(events)));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"begin", "end", "render"}));
}

TEST(frameLoop, anEndingHookSkipsTheRestOfTheFrame) {
    recordingScreen screen;
    manualClock clock;
    sf::Time accumulator;
    std::deque<sf::Event> events{korvane::testing::windowClosed(), korvane::testing::keyPressed(sf::Keyboard::A)};
    clock.advance(sf::seconds(1));
    EXPECT_FALSE(pumpFrame(korvane::testing::testWindow(), screen, clock, accumulator, from(events)));
    EXPECT_EQ(screen.calls, std::vector<std::string>{"closed"});

    // The first frame stopped at the close, so the key press is still queued. The clock isn't
    // moved again either: both steps come out of the second given before the first call.
    screen.calls.clear();
    screen.stepsUntilEnd = 2;
    EXPECT_FALSE(pumpFrame(korvane::testing::testWindow(), screen, clock, accumulator, from(events)));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"event", "begin", "step", "step"}));
}

TEST(frameLoop, aScreenSetsItselfUpOnlyOnItsFirstStart) {
    sf::RenderWindow& window = korvane::testing::testWindow();
    recordingScreen screen;
    window.setFramerateLimit(0);
    EXPECT_TRUE(screen.start(window));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"prepare", "setUp"}));
    EXPECT_EQ(screen.result, 1);

    // Once it has run, another start reads the desktop again but builds nothing.
    screen.calls.clear();
    // Any value but 0 would do for "not new"; 2 differs from the running mark 1, so the check
    // below also shows that start leaves it alone.
    screen.result = 2;
    EXPECT_FALSE(screen.start(window));
    EXPECT_EQ(screen.calls, std::vector<std::string>{"prepare"});
    EXPECT_EQ(screen.result, 2);
    // The second "prepare" shows that run goes through start itself and stops when start returns
    // false.
    screen.run(window);  // returns at once: no frame
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"prepare", "prepare"}));
}

// Counts the mode changes the loop asks for.
class countingKeeper final : public windowKeeper {
public:
    int switches = 0;
    void switchMode(sf::RenderWindow&) override { ++switches; }
    void resized(sf::RenderWindow&, sf::Vector2u) override {}
};

// Only for key events: the flag lives in the key member of the event's union.
sf::Event withAlt(sf::Event event) {
    event.key.alt = true;
    return event;
}

TEST(frameLoop, theModeKeysAreTheLoopsAndTheScreenHearsOfAChangeAsOfALostFocus) {
    using korvane::testing::keyPressed;
    using korvane::testing::keyReleased;
    countingKeeper keeper;
    // The loop gets a pointer to a local object, so the test has to take it out again before
    // returning.
    installWindowKeeper(&keeper);
    recordingScreen screen;
    manualClock clock;
    sf::Time accumulator;
    // The first four make two switches: F11 and Alt+Return act on the press, and their releases
    // are swallowed. The last two reach the screen as plain events. The clock never moves, so no
    // step is expected.
    std::deque<sf::Event> events{keyPressed(sf::Keyboard::F11),
                                 keyReleased(sf::Keyboard::F11),
                                 withAlt(keyPressed(sf::Keyboard::Return)),
                                 withAlt(keyReleased(sf::Keyboard::Return)),
                                 keyPressed(sf::Keyboard::Return),
                                 withAlt(keyPressed(sf::Keyboard::A))};
    EXPECT_TRUE(pumpFrame(korvane::testing::testWindow(), screen, clock, accumulator, from(events)));
    EXPECT_EQ(keeper.switches, 2);
    // Return alone and Alt with another key are the screen's.
    EXPECT_EQ(screen.calls,
              (std::vector<std::string>{"lost focus", "lost focus", "event", "event", "begin", "end", "render"}));

    // A screen that reads no events (the intro) still changes the mode, and hears nothing of it.
    screen.calls.clear();
    screen.reads = false;
    events = {keyPressed(sf::Keyboard::F11)};
    EXPECT_TRUE(pumpFrame(korvane::testing::testWindow(), screen, clock, accumulator, from(events)));
    EXPECT_EQ(keeper.switches, 3);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"begin", "end", "render"}));
    installWindowKeeper(nullptr);
}

TEST(frameLoop, keysTakenWhileAScreenReadsNoEventsNeverReachTheNextButACloseDoes) {
    using korvane::testing::keyPressed;
    using korvane::testing::keyReleased;
    recordingScreen intro;
    intro.reads = false;
    manualClock clock;
    sf::Time accumulator;
    // None of these may stay behind: the intro's frame has to empty the queue even though it
    // passes nothing on, or the menu would get them from the same queue.
    std::deque<sf::Event> events{keyPressed(sf::Keyboard::Escape), keyReleased(sf::Keyboard::Escape),
                                 korvane::testing::mousePressed(sf::Mouse::Left, 10, 10),
                                 korvane::testing::padPressed(korvane::testing::kPadB)};
    EXPECT_TRUE(pumpFrame(korvane::testing::testWindow(), intro, clock, accumulator, from(events)));
    EXPECT_EQ(intro.calls, (std::vector<std::string>{"begin", "end", "render"}));

    // The next screen starts as if nothing had been pressed.
    recordingScreen menu;
    EXPECT_TRUE(pumpFrame(korvane::testing::testWindow(), menu, clock, accumulator, from(events)));
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"begin", "end", "render"}));

    // The window closed during the intro: the next screen that reads events is told at once.
    events = {korvane::testing::windowClosed()};
    // The intro's frame takes the close out of the queue and still returns true, so the menu can
    // learn of it only from what the loop remembers.
    intro.calls.clear();
    EXPECT_TRUE(pumpFrame(korvane::testing::testWindow(), intro, clock, accumulator, from(events)));
    EXPECT_EQ(intro.calls, (std::vector<std::string>{"begin", "end", "render"}));
    menu.calls.clear();
    EXPECT_FALSE(pumpFrame(korvane::testing::testWindow(), menu, clock, accumulator, from(events)));
    EXPECT_EQ(menu.calls, std::vector<std::string>{"closed"});
    menu.calls.clear();
    // The remembered close is handed over once; a second telling would end this frame too.
    EXPECT_TRUE(pumpFrame(korvane::testing::testWindow(), menu, clock, accumulator, from(events)));
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"begin", "end", "render"}));
}

// A screen on which the player presses a key while it sets itself up, as while a big screen
// loads; it keeps the keys that reach it.
class slowlyBuiltScreen : public recordingScreen {
public:
    std::vector<sf::Keyboard::Key> keys;
    // Keeps the key code before passing the event on, so the log and the return value stay those
    // of the base class.
    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override {
        if (event.type == sf::Event::KeyPressed) keys.push_back(event.key.code);
        return recordingScreen::handleEvent(window, event);
    }

protected:
    void setUp(sf::RenderWindow& window) override {
        recordingScreen::setUp(window);
        // Queued on the real window in the middle of start, so the press is waiting there before
        // the first frame polls.
        EXPECT_TRUE(korvane::testing::queueKeyPress(window, "Escape"));
    }
};

TEST(frameLoop, keysPressedWhileAScreenSetsItselfUpNeverReachIt) {
    sf::RenderWindow& window = korvane::testing::testWindow();
    slowlyBuiltScreen screen;
    manualClock clock;
    sf::Time accumulator;
    // Reads the window's own queue instead of a deque, since the presses to be dropped are the
    // ones waiting in the window.
    const eventSource fromWindow = [&window](sf::Event& event) { return window.pollEvent(event); };
    ASSERT_TRUE(screen.start(window));
    ASSERT_TRUE(pumpFrame(window, screen, clock, accumulator, fromWindow));
    EXPECT_EQ(screen.keys, std::vector<sf::Keyboard::Key>{}) << "a key pressed while the screen was built reached it";

    // The same key pressed once the screen runs is the screen's.
    ASSERT_TRUE(korvane::testing::queueKeyPress(window, "Escape"));
    ASSERT_TRUE(pumpFrame(window, screen, clock, accumulator, fromWindow));
    EXPECT_EQ(screen.keys, std::vector<sf::Keyboard::Key>{sf::Keyboard::Escape});
    // Leaves the shared window without a frame limit and with key repeat on for the tests that
    // follow.
    window.setFramerateLimit(0);
    window.setKeyRepeatEnabled(true);
}

TEST(frameLoop, aLetterboxedScreenGetsThePointerOnItsOwnPicture) {
    sf::RenderWindow& window = korvane::testing::testWindow();
    recordingScreen screen;
    manualClock clock;
    sf::Time accumulator;
    // A 1920x1080 screen in the 800x600 window: 800x450 of it shown, 75 pixels down.
    window.setView(fittedView({1920.f, 1080.f}, window.getSize()));
    // The scale is 800 / 1920, so the height shown is 450 and the band (600 - 450) / 2 = 75. The
    // press comes last because lastEvent keeps one event; pixel (0, 75) is the picture's top left
    // corner and must arrive as (0, 0).
    std::deque<sf::Event> events{korvane::testing::mouseMoved(400, 300),
                                 korvane::testing::mousePressed(sf::Mouse::Left, 0, 75)};
    EXPECT_TRUE(pumpFrame(window, screen, clock, accumulator, from(events)));
    EXPECT_EQ(screen.lastEvent.mouseButton.x, 0);
    EXPECT_EQ(screen.lastEvent.mouseButton.y, 0);
    // The window's middle: 400 * 2.4 = 960 across and (300 - 75) * 2.4 = 540 down.
    events = {korvane::testing::mouseMoved(400, 300)};
    EXPECT_TRUE(pumpFrame(window, screen, clock, accumulator, from(events)));
    EXPECT_EQ(screen.lastEvent.mouseMove.x, 960);
    EXPECT_EQ(screen.lastEvent.mouseMove.y, 540);
    window.setView(window.getDefaultView());
}

}  // namespace
