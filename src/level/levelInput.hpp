#pragma once
// What the player's keys have left standing: the arrows held, Space held, the pause, the fire
// clock (how long since Space was last pressed) and the last event seen.

#include "app/frameLoop.hpp"

#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

namespace korvane {

class levelInput {
public:
    // The fire clock is a wall clock unless one is handed in.
    explicit levelInput(stepClock* fireClock);
    levelInput(const levelInput&) = delete;
    levelInput& operator=(const levelInput&) = delete;

    // Nothing held, not paused, no event seen.
    void reset();
    void remember(const sf::Event& event) { m_lastEvent = event; }

    // An arrow pressed is held and lets go of the opposite one; a release lets go of its own.
    void pressArrow(sf::Keyboard::Key key);
    void release(sf::Keyboard::Key key);
    // A press of Space; a bounce within 0.01 s of the last press is not a new one.
    void pressFire();
    void togglePause() { m_pauseSign = -m_pauseSign; }

    bool left() const { return m_left; }
    bool right() const { return m_right; }
    bool up() const { return m_up; }
    bool down() const { return m_down; }
    bool fireHeld() const { return m_fireHeld; }
    // A press of Space fires in the steps of the frame that took it.
    bool firePressedJustNow() const;
    bool paused() const { return m_pauseSign == 1; }
    const sf::Event& lastEvent() const { return m_lastEvent; }
    stepClock& fireClock() { return *m_fireClock; }

    // For setting up a situation: keys held since before it.
    void setHeld(bool left, bool fire) {
        m_left = left;
        m_fireHeld = fire;
    }

private:
    systemClock m_ownFireClock;
    stepClock* m_fireClock;
    bool m_left = false;
    bool m_right = false;
    bool m_up = false;
    bool m_down = false;
    bool m_fireHeld = false;
    int m_pauseSign = -1;  // +1 while paused
    sf::Event m_lastEvent{};
};

}  // namespace korvane
