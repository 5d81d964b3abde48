// Drawing one frame of the level, back to front.

#include "level/levelScreen.hpp"

namespace korvane {

namespace {
const sf::Time kIntroLength = sf::seconds(10.f);
}  // namespace

void levelScreen::playMusicWhileRunning() {
    // The music starts with the first frame and resumes on the first frame after a pause.
    if (paused()) {
        m_music.pause();
        m_renderCount = 0;
    } else if (++m_renderCount == 1) {
        m_music.play();
    }
}

void levelScreen::render(sf::RenderWindow& window) {
    playMusicWhileRunning();
    refreshHud();
    window.clear(sf::Color(0, 0, 0, 255));

    window.draw(*m_background);
    if (m_wave.m_ready && m_waveNumber <= 3) window.draw(m_wave);
    window.draw(m_ship);
    window.draw(m_hudPanel);
    window.draw(m_groundLine);
    if (m_waveNumber == 4) {
        window.draw(m_bossLabel);
        window.draw(m_bossBar);
        window.draw(m_boss);
    }
    if (m_explosionAnimator.isPlayingAnimation() && m_explosionAnimator.getPlayingAnimation() == kExplosionAnimation) {
        window.draw(m_explosion);
    }

    window.draw(m_scoreLabel);
    window.draw(m_scoreText);
    window.draw(m_livesLabel);
    for (const sf::Sprite& icon : m_lifeIcons) window.draw(icon);
    window.draw(m_timeText);
    window.draw(m_lifeLabel);
    window.draw(m_lifeBar);

    if (m_waveClock < kIntroLength && m_waveNumber <= 3) window.draw(m_tutorialButton);
    if (m_bossClock < kIntroLength && m_waveNumber == 4) window.draw(m_bossButton);
    for (const sf::Text* text : visibleTally()) window.draw(*text);
    if (paused()) drawPauseOverlay(window);
}

void levelScreen::drawPauseOverlay(sf::RenderTarget& target) const {
    target.draw(m_pausePanel);
    target.draw(m_pausedText);
    target.draw(m_pauseCornerA);
    target.draw(m_pauseCornerB);
}

}  // namespace korvane
