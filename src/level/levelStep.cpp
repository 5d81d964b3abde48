// One fixed step of the level, in its fixed order, and the ship's part of it.

#include "level/levelScreen.hpp"

#include <cstdlib>
#include <ctime>

namespace korvane {

namespace {
const sf::Time kIntroLength = sf::seconds(10.f);
const sf::Time kBlinkHalfCycle = sf::seconds(2.f);
const sf::Time kCaptionGrowth = sf::seconds(2.f);
const sf::Time kFireWindow = sf::seconds(0.01f);
}  // namespace

void levelScreen::advanceTimers(sf::Time dt) {
    // The fight time starts counting only when the wave's introduction is over.
    if (m_waveClock < kIntroLength) m_waveTime = sf::Time::Zero;
    m_waveClock += dt;
    m_bossClock += dt;
    m_tallyClock += dt;
    if (!paused()) m_waveTime += dt;
}

bool levelScreen::step(sf::RenderWindow& window, sf::Time dt) {
    advanceTimers(dt);
    // The formation picks its shooters from the C generator; every step within one second
    // sees the same sequence.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_background->update(window, dt);
    m_explosionAnimator.update(dt);
    m_explosionAnimator.animate(m_explosion);

    if (m_blinkClock > kBlinkHalfCycle) {
        m_blinkClock = sf::Time::Zero;
        m_blinkSign = -m_blinkSign;
    } else {
        m_blinkClock += dt;
    }
    recolourPause();

    if (m_waveNumber <= 3) showTutorial(window, m_waveClock);
    if (m_waveClock < kCaptionGrowth) growCaption(m_tutorialButton, m_waveClock);
    slideTally(window);
    updateTally();

    if (m_waveClock > kIntroLength && !paused()) shipStep(window, dt);

    const bool playing = m_waveNumber > 3 ? bossBranch(window, dt) : waveBranch(window, dt);
    if (!playing) return false;

    if (m_bossClock < kCaptionGrowth) growCaption(m_bossButton, m_bossClock);
    m_tutorialButton.update(m_lastEvent, window);
    m_bossButton.update(m_lastEvent, window);

    if (m_waveNumber == 5) {
        result = 4;
        return false;
    }
    return true;
}

void levelScreen::shipStep(sf::RenderWindow& window, sf::Time dt) {
    m_ship.updateState(window, dt);

    // The band the ship may move in; a move that starts inside may end slightly beyond it.
    const sf::Vector2f size = m_ship.getSize();
    const float speed = static_cast<float>(m_ship.m_speed) * m_scale.x;
    if (m_moveLeft && m_ship.getPosition().x >= -size.x / 2.f) m_ship.move(-speed, 0.f, dt);
    if (m_moveRight && m_ship.getPosition().x <= m_screenSize.x - 2.f * size.x) m_ship.move(speed, 0.f, dt);
    if (m_moveUp && m_ship.getPosition().y >= m_screenSize.y / 1.5f - size.y / 2.f) m_ship.move(0.f, -speed, dt);
    if (m_moveDown && m_ship.getPosition().y <= 0.85f * m_screenSize.y - size.y) m_ship.move(0.f, speed, dt);

    // A press of Space fires in the steps of the frame that took it.
    if (m_fireClock->getElapsedTime() < kFireWindow) m_ship.fire(m_fireHeld, m_scale.y, m_shotSound);
    m_ship.updateShots(dt);
}

}  // namespace korvane
