#include "level/levelInput.hpp"

namespace korvane {

namespace {
// A second press of fire this soon after the last one is a key bounce, not a new shot.
const sf::Time kFireDebounce = sf::seconds(0.01f);
const sf::Time kFireWindow = sf::seconds(0.01f);

struct direction {
    action what;
    std::size_t opposite;  // the index of the direction it lets go of
};

// In the order of levelInput's held flags: left, right, up, down.
constexpr std::array<direction, 4> kDirections{{
    {action::left, 1},
    {action::right, 0},
    {action::up, 3},
    {action::down, 2},
}};
}  // namespace

levelInput::levelInput(stepClock* fireClock) : m_fireClock(fireClock != nullptr ? fireClock : &m_ownFireClock) {}

void levelInput::reset() {
    m_held = {};
    m_fireHeld = m_pauseOwed = m_fireDown = false;
    m_heldSteps = 0;
    m_pauseSign = -1;
    m_lastEvent = sf::Event{};
}

void levelInput::follow(const actionSet& actions) {
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        if (actions.released(kDirections[i].what)) m_held[i] = false;
    }
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        if (!actions.pressed(kDirections[i].what)) continue;
        m_held[i] = true;
        m_held[kDirections[i].opposite] = false;
    }
    if (actions.released(action::fire)) m_fireHeld = false;
    if (actions.pressed(action::fire)) pressFire();
}

void levelInput::pressFire() {
    if (m_fireClock->getElapsedTime() > kFireDebounce) {
        m_fireClock->restart();
        m_fireHeld = true;
    }
}

void levelInput::followFireKey(const actionSet& actions) {
    if (actions.released(action::fire) || actions.pressed(action::interrupted)) m_fireDown = false;
    if (actions.pressed(action::fire)) {
        m_fireDown = true;
        m_heldSteps = 0;
    }
}

bool levelInput::heldFireRepeats() {
    if (m_fireMode != fireMode::hold || !m_fireDown) return false;
    // The press fires in its own step; the key held acts as a press again six steps later.
    const bool repeats = m_heldSteps == kHeldFireSteps;
    m_heldSteps = repeats ? 1 : m_heldSteps + 1;
    return repeats;
}

bool levelInput::firePressedJustNow() const { return m_fireClock->getElapsedTime() < kFireWindow; }

bool levelInput::takeOwedPause() {
    const bool owed = m_pauseOwed;
    m_pauseOwed = false;
    return owed;
}

}  // namespace korvane
