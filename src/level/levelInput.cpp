#include "level/levelInput.hpp"

namespace korvane {

namespace {
// A second press of Space this soon after the last one is a key bounce, not a new shot.
const sf::Time kFireDebounce = sf::seconds(0.01f);
const sf::Time kFireWindow = sf::seconds(0.01f);
}  // namespace

levelInput::levelInput(stepClock* fireClock) : m_fireClock(fireClock != nullptr ? fireClock : &m_ownFireClock) {}

void levelInput::reset() {
    m_left = m_right = m_up = m_down = m_fireHeld = false;
    m_pauseSign = -1;
    m_lastEvent = sf::Event{};
}

void levelInput::pressArrow(sf::Keyboard::Key key) {
    switch (key) {
        case sf::Keyboard::Left:
            m_left = true;
            m_right = false;
            break;
        case sf::Keyboard::Right:
            m_right = true;
            m_left = false;
            break;
        case sf::Keyboard::Up:
            m_up = true;
            m_down = false;
            break;
        case sf::Keyboard::Down:
            m_down = true;
            m_up = false;
            break;
        default: break;
    }
}

void levelInput::release(sf::Keyboard::Key key) {
    switch (key) {
        case sf::Keyboard::Space: m_fireHeld = false; break;
        case sf::Keyboard::Left: m_left = false; break;
        case sf::Keyboard::Right: m_right = false; break;
        case sf::Keyboard::Up: m_up = false; break;
        case sf::Keyboard::Down: m_down = false; break;
        default: break;
    }
}

void levelInput::pressFire() {
    if (m_fireClock->getElapsedTime() > kFireDebounce) {
        m_fireClock->restart();
        m_fireHeld = true;
    }
}

bool levelInput::firePressedJustNow() const { return m_fireClock->getElapsedTime() < kFireWindow; }

}  // namespace korvane
