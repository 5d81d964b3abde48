// The level's keys. Nothing but closing the window is taken during the ten-second
// introductions of the waves and of the boss, not even the release of a key held before.

#include "level/levelScreen.hpp"

#include <SFML/Window/Keyboard.hpp>

namespace korvane {

namespace {
// The keys that clear a wave, call the boss, win, lose or cost a life at will.
bool isPracticeKey(sf::Keyboard::Key key) {
    for (const sf::Keyboard::Key practice :
         {sf::Keyboard::Delete, sf::Keyboard::B, sf::Keyboard::F, sf::Keyboard::L, sf::Keyboard::K})
        if (key == practice) return true;
    return false;
}
}  // namespace

bool levelScreen::takeEvent(const sf::Event& event) {
    m_input.remember(event);
    if (event.type == sf::Event::Closed) {
        result = kLevelLeft;
        return false;
    }
    if (!m_clocks.waveIntroOver() || !m_clocks.bossIntroOver()) return true;

    if (event.type == sf::Event::KeyPressed) {
        if (isPracticeKey(event.key.code)) m_practiceUsed = true;
        switch (event.key.code) {
            case sf::Keyboard::Escape: result = kLevelLeft; return false;
            case sf::Keyboard::Left:
            case sf::Keyboard::Right:
            case sf::Keyboard::Up:
            case sf::Keyboard::Down: m_input.pressArrow(event.key.code); break;
            case sf::Keyboard::Space: m_input.pressFire(); break;
            case sf::Keyboard::P:
                m_input.togglePause();
                m_sounds.playPause();
                break;
            case sf::Keyboard::Delete: m_wave.m_enemies.clear(); break;  // the next fight step ends the wave
            case sf::Keyboard::B: m_waveNumber = 4; break;               // straight to the boss
            case sf::Keyboard::F: result = kLevelWon; return false;      // straight to victory
            case sf::Keyboard::L: result = kLevelLost; return false;     // straight to defeat
            case sf::Keyboard::K:
                if (!loseLife()) {
                    result = kLevelLost;
                    return false;
                }
                break;
            default: break;
        }
    } else if (event.type == sf::Event::KeyReleased) {
        m_input.release(event.key.code);
    }
    return true;
}

}  // namespace korvane
