// The level's keys. Nothing but closing the window is taken during the ten-second
// introductions of the waves and of the boss, not even the release of a key held before.

#include "level/levelScreen.hpp"

#include <SFML/Window/Keyboard.hpp>

namespace korvane {

namespace {
// A second press of Space this soon after the last one is a key bounce, not a new shot.
const sf::Time kFireDebounce = sf::seconds(0.01f);
const sf::Time kIntroLength = sf::seconds(10.f);
}  // namespace

bool levelScreen::introsOver() const { return m_waveClock > kIntroLength && m_bossClock > kIntroLength; }

bool levelScreen::handleEvent(sf::RenderWindow& /*window*/, const sf::Event& event) {
    m_lastEvent = event;
    if (event.type == sf::Event::Closed) {
        result = 5;
        return false;
    }
    if (!introsOver()) return true;

    if (event.type == sf::Event::KeyPressed) {
        switch (event.key.code) {
            case sf::Keyboard::Escape: result = 5; return false;
            case sf::Keyboard::Left: m_moveLeft = true; m_moveRight = false; break;
            case sf::Keyboard::Right: m_moveRight = true; m_moveLeft = false; break;
            case sf::Keyboard::Up: m_moveUp = true; m_moveDown = false; break;
            case sf::Keyboard::Down: m_moveDown = true; m_moveUp = false; break;
            case sf::Keyboard::Space:
                if (m_fireClock->getElapsedTime() > kFireDebounce) {
                    m_fireClock->restart();
                    m_fireHeld = true;
                }
                break;
            case sf::Keyboard::P:
                m_pauseSign = -m_pauseSign;
                m_pauseSound.play();
                break;
            case sf::Keyboard::Delete: m_wave.m_enemies.clear(); break;  // the next fight step ends the wave
            case sf::Keyboard::B: m_waveNumber = 4; break;                // straight to the boss
            case sf::Keyboard::F: result = 4; return false;               // straight to victory
            case sf::Keyboard::L: result = 3; return false;               // straight to defeat
            case sf::Keyboard::K:
                if (!loseLife()) {
                    result = 3;
                    return false;
                }
                break;
            default: break;
        }
    } else if (event.type == sf::Event::KeyReleased) {
        switch (event.key.code) {
            case sf::Keyboard::Space: m_fireHeld = false; break;
            case sf::Keyboard::Left: m_moveLeft = false; break;
            case sf::Keyboard::Right: m_moveRight = false; break;
            case sf::Keyboard::Up: m_moveUp = false; break;
            case sf::Keyboard::Down: m_moveDown = false; break;
            default: break;
        }
    }
    return true;
}

}  // namespace korvane
