// One fixed step of the level, in its fixed order, and the ship's part of it.

#include "level/levelScreen.hpp"

#include "base/screenFit.hpp"
#include "level/playField.hpp"
#include "level/rules.hpp"

#include <cstddef>

namespace korvane {

bool levelScreen::playStep(sf::RenderWindow& window, sf::Time dt) {
    m_clocks.advance(dt, m_input.paused());
    // A player who went away during a caption or a tally finds the fight paused.
    if (m_input.pauseOwed() && m_clocks.waveIntroOver() && m_clocks.bossIntroOver()) pauseWhileAway();
    if (m_seen) m_background->update(window, dt);
    // The rest of the step measures the field: the objects read their play size from the view.
    const viewScope inField(window, fieldView(window));
    // A loop won with the practice key: the next one begins, once the fight is not paused (its
    // clocks stand still until then).
    if (m_waveNumber == 5 && !m_input.paused()) startNextLoop(window);
    m_explosion.update(dt);
    if (m_seen) {
        m_hud.blink(dt);
        if (m_waveNumber <= 3) showWaveCaption(window, m_clocks.wave());
        if (m_clocks.wave() < kCaptionGrowth) m_captions.growWave(m_clocks.wave());
        m_tally.slide(m_clocks.tally(), m_scale.x, drawnSize(window));
        m_tally.update();
    }

    if (m_clocks.waveIntroOver() && !m_input.paused()) shipStep(window, dt);

    const bool playing = m_waveNumber > 3 ? bossBranch(window, dt) : waveBranch(window, dt);
    if (!playing) return false;

    if (m_seen) {
        if (m_clocks.boss() < kCaptionGrowth) m_captions.growBoss(m_clocks.boss());
        m_captions.update(m_input.lastEvent(), window);
    }

    if (m_waveNumber == 5 && !m_input.paused()) {
        // With loops on, the boss of any loop but the last is followed by the next loop.
        if (!rules::loopAfter(m_loop.number(), m_loop.on())) {
            result = kLevelWon;
            return false;
        }
        startNextLoop(window);
    }
    return true;
}

void levelScreen::shipStep(sf::RenderWindow& window, sf::Time dt) {
    m_ship.updateState(window, dt);

    // The band the ship may move in; a move that starts inside may end slightly beyond it. It is
    // measured in the ship's picture as drawn, so every size keeps as much of the ship in the
    // field as the design's 800 x 600 does.
    const sf::Vector2f size = shipSize();
    const float speed = static_cast<float>(m_ship.m_speed) * m_scale.x;
    if (m_input.left() && m_ship.getPosition().x >= -size.x / 2.f) m_ship.move(-speed, 0.f, dt);
    if (m_input.right() && m_ship.getPosition().x <= m_screenSize.x - 2.f * size.x) m_ship.move(speed, 0.f, dt);
    if (m_input.up() && m_ship.getPosition().y >= m_screenSize.y / 1.5f - size.y / 2.f) m_ship.move(0.f, -speed, dt);
    if (m_input.down() && m_ship.getPosition().y <= 0.85f * m_screenSize.y - size.y) m_ship.move(0.f, speed, dt);

    // A press of fire fires in the steps of the frame that took it; with hold to fire, a key
    // held down acts as a fresh press every tenth of a second. Either way at most two shots fly.
    const bool pressed = m_input.firePressedJustNow();
    const bool repeated = m_input.heldFireRepeats();
    if (pressed || repeated) {
        const std::size_t inFlight = m_ship.m_shots.size();
        m_ship.fire(m_input.fireHeld() || repeated, m_scale.y, m_sounds.shot());
        if (m_ship.m_shots.size() > inFlight) ++m_shotsFired;
    }
    m_ship.updateShots(dt);
}

}  // namespace korvane
