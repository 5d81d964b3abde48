#include "screens/replayScreen.hpp"

#include "level/tapePlayback.hpp"

#include <utility>

namespace korvane {

replayScreen::replayScreen(sf::RenderWindow& window, recording run)
    : m_tape(levelTape::player(std::move(run))), m_level(window, nullptr, &m_tape) {
    result = kResultNotRun;
}

void replayScreen::setUp(sf::RenderWindow& window) { m_level.start(window); }

bool replayScreen::handleEvent(sf::RenderWindow&, const sf::Event& event) {
    if (event.type == sf::Event::Closed ||
        (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape)) {
        result = kBackToMenu;
        return false;
    }
    return true;
}

bool replayScreen::beginFrame(sf::RenderWindow& window) {
    if (m_tape.nextFrame() && playFrame(m_level, m_tape, window)) return true;
    // The level ended with the recording, or the recording ran out first.
    m_levelResult = levelScreen::result > kResultRunning ? levelScreen::result : kLevelLeft;
    result = kBackToMenu;
    return false;
}

bool replayScreen::step(sf::RenderWindow&, sf::Time) { return true; }

void replayScreen::render(sf::RenderWindow& window) { m_level.render(window); }

}  // namespace korvane
