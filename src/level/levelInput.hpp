#pragma once
// What the player's input has left standing: the directions held, fire held, the pause, a pause
// owed for when the fight resumes, the fire clock (how long since fire was last pressed) and the
// last event seen; and, for a player who fires by holding the key, how long it has been held.

#include "base/frameLoop.hpp"
#include "input/controlSettings.hpp"
#include "input/playerActions.hpp"

#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>

#include <array>

namespace korvane {

// A held fire key acts as a fresh press every tenth of a second: six steps, counted in steps so
// a replay fires in the same ones.
inline constexpr int kHeldFireSteps = 6;

class levelInput {
public:
    // The fire clock is a wall clock unless one is handed in.
    explicit levelInput(stepClock* fireClock);
    levelInput(const levelInput&) = delete;
    levelInput& operator=(const levelInput&) = delete;

    // Nothing held, not paused, no pause owed, no event seen.
    void reset();
    void remember(const sf::Event& event) { m_lastEvent = event; }

    // The directions and fire an event started and ended. A direction pressed is held and lets
    // go of the opposite one, so the last one pressed wins; a release lets go of its own.
    void follow(const actionSet& actions);
    // A press of fire; a bounce within 0.01 s of the last press is not a new one.
    void pressFire();
    // Whether a held fire key keeps firing (tap: one shot per press).
    void setFireMode(fireMode mode) { m_fireMode = mode; }
    fireMode firingMode() const { return m_fireMode; }
    // Whether the fire key (or button) is down now. Unlike what the fight takes, this follows
    // every press and release, also during the introductions, so a key let go while a caption
    // showed does not keep firing afterwards; the player going away lets go of it too.
    void followFireKey(const actionSet& actions);
    // One step of the fight: true when fire, held down, acts as a fresh press again. With hold
    // to fire that is every kHeldFireSteps steps the key stays down, counted from its press.
    bool heldFireRepeats();
    void togglePause() { m_pauseSign = -m_pauseSign; }
    // The player went away while the fight could not pause (a caption or a tally): it pauses
    // when the fight resumes.
    void owePause() { m_pauseOwed = true; }
    // True once, when a pause was owed.
    bool takeOwedPause();

    bool left() const { return m_held[0]; }
    bool right() const { return m_held[1]; }
    bool up() const { return m_held[2]; }
    bool down() const { return m_held[3]; }
    bool fireHeld() const { return m_fireHeld; }
    bool fireKeyDown() const { return m_fireDown; }
    // A press of fire fires in the steps of the frame that took it.
    bool firePressedJustNow() const;
    bool paused() const { return m_pauseSign == 1; }
    bool pauseOwed() const { return m_pauseOwed; }
    const sf::Event& lastEvent() const { return m_lastEvent; }
    stepClock& fireClock() { return *m_fireClock; }

    // For setting up a situation: keys held since before it.
    void setHeld(bool left, bool fire) {
        m_held[0] = left;
        m_fireHeld = fire;
    }

private:
    systemClock m_ownFireClock;
    stepClock* m_fireClock;
    std::array<bool, 4> m_held{};  // left, right, up, down
    bool m_fireHeld = false;
    fireMode m_fireMode = fireMode::tap;
    bool m_fireDown = false;
    int m_heldSteps = 0;  // fight steps since fire went down, or since it last acted again
    bool m_pauseOwed = false;
    int m_pauseSign = -1;  // +1 while paused
    sf::Event m_lastEvent{};
};

}  // namespace korvane
