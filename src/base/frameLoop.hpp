#pragma once
// The frame-loop shape that every screen shares: take the pending events, run as many fixed
// 1/60 s steps as the elapsed time holds, then draw and display. Screens implement the hooks;
// tests call the hooks directly (or pumpFrame with a manual clock and their own events), so
// no test depends on real time.
//
// The loop answers the window itself, on every screen: F11 and Alt+Return change the screen
// mode, and a resized window shows the screen whole, undistorted and centred (black bands where
// the shapes differ). A screen is drawn at the size it started at until it ends; the next one
// lays out for the window as it is then. The screen hears of a mode change as of the player
// looking away (a lost focus), so a fight pauses. Events that came before a screen could read
// them (during the intro, which reads none, and while a screen sets itself up) are dropped: no
// key pressed then acts on the next screen. A screen takes its title once it reads events, so a
// key sent after the title shows is the screen's (the end-to-end tests wait for titles).

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace korvane {

// One fixed simulation step. sf::seconds keeps whole microseconds: 16,666 µs.
inline const sf::Time kTimePerFrame = sf::seconds(0.016666668f);

// A wall clock that can be replaced in tests.
class stepClock {
public:
    virtual ~stepClock() = default;
    virtual sf::Time restart() = 0;
    virtual sf::Time getElapsedTime() const = 0;
};

class systemClock final : public stepClock {
public:
    sf::Time restart() override { return m_clock.restart(); }
    sf::Time getElapsedTime() const override { return m_clock.getElapsedTime(); }

private:
    sf::Clock m_clock;
};

// A clock that only moves when told to.
class manualClock final : public stepClock {
public:
    void advance(sf::Time time) { m_elapsed += time; }
    sf::Time restart() override {
        const sf::Time elapsed = m_elapsed;
        m_elapsed = sf::Time::Zero;
        return elapsed;
    }
    sf::Time getElapsedTime() const override { return m_elapsed; }

private:
    sf::Time m_elapsed;
};

// One screen: how it starts, and the hooks of its frames. Each hook returns false when the
// screen has ended; the loop then returns at once, skipping the rest of the frame.
class frameScreen {
public:
    virtual ~frameScreen() = default;

    // Everything run does before its frames: the screen reads the desktop, key repetition goes
    // off (unless the screen keeps it), the pointer shows or hides as the screen wants it, the
    // frame rate is limited to 60, and, only when the screen has not run before (its result is
    // 0), the result becomes 1, the screen is drawn at the window's size (or the one
    // drawScreensAt names) and sets itself up; then the keys and clicks that came meanwhile are
    // dropped and the window takes the screen's title. False when it had already run.
    bool start(sf::RenderWindow& window);
    // Starts the screen and runs its frames against the wall clock until it ends.
    void run(sf::RenderWindow& window);
    // What the screen ended with, for the shell's route table.
    int finalResult() { return resultSlot(); }
    // The window title the screen shows from the moment it reads events (none: left as it is),
    // in the player's language when `shown` gives it; the report the tests read says `title`.
    void setTitle(std::string title, std::optional<sf::String> shown = std::nullopt) {
        m_title = std::move(title);
        m_shownTitle = std::move(shown);
    }
    // The screen goes on under another title (a replay taken over): the window says so, and so
    // does the report the tests read.
    void retitle(sf::RenderWindow& window, std::string title, std::optional<sf::String> shown = std::nullopt);
    // The title the window shows.
    sf::String shownTitle() const { return m_shownTitle ? *m_shownTitle : sf::String(m_title); }
    // The window was made anew under the running screen (a mode change): key repetition, the
    // pointer, the frame-rate limit and the title are set again as the screen wants them.
    void windowRemade(sf::RenderWindow& window);

    // What the screen is at, in a few words for the end-to-end tests ("menu choice 1", "level
    // wave 2 fight paused"); empty says nothing. Only asked while the game reports its state
    // (base/stateReport.hpp), after each frame is shown.
    virtual std::string reportedState() const { return {}; }
    // Reports the screen's state when it changed since the last report.
    void reportState();

    // Screens that never read the window's events (the intro) say so here.
    virtual bool readsEvents() const { return true; }
    // Called for every pending event, in order.
    virtual bool handleEvent(sf::RenderWindow& window, const sf::Event& event) = 0;
    // After the events, before the steps.
    virtual bool beginFrame(sf::RenderWindow& /*window*/) { return true; }
    // One fixed step of kTimePerFrame.
    virtual bool step(sf::RenderWindow& window, sf::Time dt) = 0;
    // After the steps, before drawing.
    virtual bool endSteps(sf::RenderWindow& /*window*/) { return true; }
    // Clear and draw the frame; the loop displays it.
    virtual void render(sf::RenderWindow& window) = 0;

protected:
    // Where the screen keeps its result (0 not run, 1 running, then what it ended with).
    virtual int& resultSlot() = 0;
    // Reads what the set-up needs from the desktop; runs even when the screen will not.
    virtual void prepare(sf::RenderWindow& /*window*/) {}
    // Screens that take held keys as repeated presses say so here (the intro reads no keys).
    virtual bool keepsKeyRepeat() const { return false; }
    // Whether the mouse pointer shows over the screen (the menu and options take clicks).
    virtual bool showsPointer() const { return true; }
    // Builds what the frames draw and starts the screen's sounds.
    virtual void setUp(sf::RenderWindow& window) = 0;
    // After the last frame.
    virtual void afterFrames() {}

private:
    void applyWindowSettings(sf::RenderWindow& window);
    // Takes every event waiting on the window without handing one to the screen: the mode keys
    // and a resize are answered, a close is kept for the first frame, keys, buttons, clicks and
    // the pads' sticks are dropped.
    void dropWaitingInput(sf::RenderWindow& window);

    std::string m_title;
    std::optional<sf::String> m_shownTitle;
    void reportShownTitle() const;
    std::string m_reported;  // the state last reported
};

// Where a frame's events come from: the window itself, or a test's list.
using eventSource = std::function<bool(sf::Event&)>;

// Runs one frame. The accumulator holds the time not yet simulated; a step runs while it
// holds more than one step. The mode keys and a resize are the loop's own (see above); a screen
// that reads no events sees none, and a close asked for meanwhile reaches the next screen that
// reads them. Returns false when the screen has ended.
bool pumpFrame(sf::RenderWindow& window, frameScreen& screen, stepClock& clock, sf::Time& accumulator,
               const eventSource& events);

// Runs frames until the screen ends. The clock is restarted first, so the time spent setting
// the screen up is not simulated.
void runFrames(sf::RenderWindow& window, frameScreen& screen, stepClock& clock);

}  // namespace korvane
