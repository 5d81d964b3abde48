#include "base/frameLoop.hpp"

#include "base/platform.hpp"
#include "base/screenFit.hpp"
#include "base/screenResults.hpp"
#include "base/screenWindow.hpp"
#include "base/stateReport.hpp"

#include <cmath>

namespace korvane {

namespace {

// The window was closed while a screen that reads no events ran (the intro).
bool closeHeld = false;

sf::Event eventOfType(sf::Event::EventType type) {
    sf::Event event{};
    event.type = type;
    return event;
}

// The screen keeps the size it is drawn at; the window shows it fitted as the window is now.
void refit(sf::RenderWindow& window, sf::Vector2f drawnAt) { window.setView(fittedView(drawnAt, window.getSize())); }

// The pointer's events carry pixels of the window: the screen gets the points of its own
// picture they fall on.
void toScreenPoint(const sf::RenderWindow& window, int& x, int& y) {
    const sf::Vector2f point = contentPoint({x, y}, window.getView(), window.getSize());
    x = static_cast<int>(std::floor(point.x));
    y = static_cast<int>(std::floor(point.y));
}

// The tests hear of every key and mouse button pressed, and of whether a screen read it.
void reportPress(const sf::Event& event, bool read) {
    if (event.type == sf::Event::KeyPressed) stateReport::input("key", event.key.code, read);
    if (event.type == sf::Event::MouseButtonPressed) stateReport::input("click", event.mouseButton.button, read);
}

enum class eventFate { forScreen, taken, modeChanged };

// What the loop does itself with an event before any screen sees it.
eventFate answerWindow(sf::RenderWindow& window, frameScreen& screen, sf::Event& event) {
    windowKeeper* keeper = installedWindowKeeper();
    if (isModeSwitchKey(event)) {
        if (event.type != sf::Event::KeyPressed || keeper == nullptr) return eventFate::taken;
        reportPress(event, true);
        const sf::Vector2f drawnAt = window.getView().getSize();
        keeper->switchMode(window);
        refit(window, drawnAt);
        screen.windowRemade(window);
        stateReport::windowResized();
        return eventFate::modeChanged;
    }
    switch (event.type) {
        case sf::Event::Resized:
            if (keeper) keeper->resized(window, {event.size.width, event.size.height});
            refit(window, window.getView().getSize());
            stateReport::windowResized();
            return eventFate::taken;
        case sf::Event::MouseMoved: toScreenPoint(window, event.mouseMove.x, event.mouseMove.y); break;
        case sf::Event::MouseButtonPressed:
        case sf::Event::MouseButtonReleased: toScreenPoint(window, event.mouseButton.x, event.mouseButton.y); break;
        case sf::Event::MouseWheelScrolled:
            toScreenPoint(window, event.mouseWheelScroll.x, event.mouseWheelScroll.y);
            break;
        default: break;
    }
    return eventFate::forScreen;
}

// What a screen that cannot read events misses for good: the player's keys, buttons, clicks and
// sticks. The rest (the focus, a pad plugged in, the pointer moving) changes nothing once past.
void dropUnread(const sf::Event& event) {
    if (event.type == sf::Event::Closed) closeHeld = true;
}

}  // namespace

bool pumpFrame(sf::RenderWindow& window, frameScreen& screen, stepClock& clock, sf::Time& accumulator,
               const eventSource& events) {
    const bool reads = screen.readsEvents();
    if (reads && closeHeld) {
        closeHeld = false;
        if (!screen.handleEvent(window, eventOfType(sf::Event::Closed))) return false;
    }
    sf::Event event{};
    while (events(event)) {
        const eventFate fate = answerWindow(window, screen, event);
        if (!reads) {
            if (fate == eventFate::forScreen) {
                dropUnread(event);
                reportPress(event, false);
            }
            continue;
        }
        // A mode change reaches the screen as the player looking away does: a fight pauses.
        if (fate == eventFate::modeChanged && !screen.handleEvent(window, eventOfType(sf::Event::LostFocus)))
            return false;
        if (fate == eventFate::forScreen) {
            reportPress(event, true);
            if (!screen.handleEvent(window, event)) return false;
        }
    }
    // Looking at the events has sent the last frame's picture to the display: the tests may now
    // hear what it shows.
    stateReport::framePresented();
    if (!screen.beginFrame(window)) return false;
    accumulator += clock.restart();
    while (accumulator > kTimePerFrame) {
        accumulator -= kTimePerFrame;
        stateReport::stepRun();
        if (!screen.step(window, kTimePerFrame)) return false;
    }
    if (!screen.endSteps(window)) return false;
    screen.render(window);
    window.display();
    stateReport::frameShown();
    // The tests hear of the window's size once a frame of it shows.
    const bool windowChanged = stateReport::takeWindowChange();
    if (stateReport::on()) {
        if (windowChanged) {
            const sf::Vector2u size = window.getSize();
            stateReport::say("window " + std::to_string(size.x) + ' ' + std::to_string(size.y));
        }
        screen.reportState();
        stateReport::frameReported();
    }
    return true;
}

void frameScreen::dropWaitingInput(sf::RenderWindow& window) {
    sf::Event event{};
    while (window.pollEvent(event)) {
        if (answerWindow(window, *this, event) != eventFate::forScreen) continue;
        dropUnread(event);
        reportPress(event, false);
    }
}

void frameScreen::applyWindowSettings(sf::RenderWindow& window) {
    if (!keepsKeyRepeat()) window.setKeyRepeatEnabled(false);
    showPointer(window, showsPointer());
    window.setFramerateLimit(60);
}

void frameScreen::windowRemade(sf::RenderWindow& window) {
    applyWindowSettings(window);
    if (!m_title.empty()) window.setTitle(shownTitle());
}

bool frameScreen::start(sf::RenderWindow& window) {
    prepare(window);
    applyWindowSettings(window);
    int& result = resultSlot();
    if (result != kResultNotRun) return false;
    result = kResultRunning;
    refit(window, sf::Vector2f(screenDrawnSize(window)));
    setUp(window);
    dropWaitingInput(window);
    if (!m_title.empty()) window.setTitle(shownTitle());
    m_reported.clear();
    if (stateReport::on()) stateReport::say("screen " + m_title);
    // Under another language the report says the title the window shows too.
    if (stateReport::on() && m_shownTitle) reportShownTitle();
    return true;
}

void frameScreen::reportShownTitle() const {
    const auto bytes = m_shownTitle->toUtf8();
    stateReport::say("title " + std::string(bytes.begin(), bytes.end()));
}

void frameScreen::retitle(sf::RenderWindow& window, std::string title, std::optional<sf::String> shown) {
    m_title = std::move(title);
    m_shownTitle = std::move(shown);
    window.setTitle(shownTitle());
    if (stateReport::on()) stateReport::say("screen " + m_title);
}

void frameScreen::run(sf::RenderWindow& window) {
    if (!start(window)) return;
    systemClock frameClock;
    runFrames(window, *this, frameClock);
    afterFrames();
    if (stateReport::on()) {
        reportState();
        stateReport::say("screen ended");
        stateReport::framePresented();
    }
}

void frameScreen::reportState() {
    std::string state = reportedState();
    if (state.empty() || state == m_reported) return;
    stateReport::say("state " + state);
    m_reported = std::move(state);
}

void runFrames(sf::RenderWindow& window, frameScreen& screen, stepClock& clock) {
    sf::Time accumulator = sf::Time::Zero;
    const eventSource fromWindow = [&window](sf::Event& event) { return window.pollEvent(event); };
    clock.restart();
    while (pumpFrame(window, screen, clock, accumulator, fromWindow)) {
    }
}

}  // namespace korvane
