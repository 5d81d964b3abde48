// The waves: the formation flaps in place during each wave's introduction, then fights; hits
// score points, the enemies' shots cost health and lives, and an empty formation ends the wave
// with its bonuses.

#include "level/levelScreen.hpp"
#include "level/rules.hpp"

namespace korvane {

bool levelScreen::waveBranch(sf::RenderWindow& window, sf::Time dt) {
    if (!m_wave.m_enemies.empty() && m_clocks.waveIntroShowing()) m_wave.animate(dt);
    if (m_wave.m_ready && m_clocks.waveIntroOver() && !m_input.paused()) return waveFightStep(window, dt);
    return true;
}

bool levelScreen::waveFightStep(sf::RenderWindow& window, sf::Time dt) {
    if (m_wave.m_enemies.empty()) {
        waveEnd(window);
        return true;
    }
    // The ship step has moved the shots once already: in a fight they fly at double speed.
    m_ship.updateShots(dt);
    const int landed =
        m_ship.hitEnemies(window, m_wave.m_enemies, m_explosion.sprite(), m_sounds.hit(), m_sounds.explosionBuffer(),
                          m_sounds.hitBuffer(), m_explosion.animator(), kExplosionAnimation, m_scale.x);
    if (landed == 0) {
        m_score.missed();
    } else {
        m_score.landed(rules::wavePoints(landed));
    }

    // The last enemy may just have gone; a formation with nobody left cannot pick a shooter.
    if (!m_wave.m_enemies.empty()) m_wave.fire(dt, m_scale.x, m_random);
    m_wave.update(dt, m_scale.x);
    const int hit = m_wave.hitPlayer(window, m_ship, m_scale.x, m_explosion.sprite(), m_sounds.hit(),
                                     m_sounds.explosionBuffer(), m_explosion.animator(), kExplosionAnimation);
    m_hud.showShipHit(hit != 0);
    return hitShip(rules::waveShotDamage(hit));
}

bool levelScreen::hitShip(int damage) {
    switch (rules::resolveShipHit(damage, m_ship.m_health, m_score.lives())) {
        case rules::shipHitOutcome::unharmed: return true;
        case rules::shipHitOutcome::damaged: m_ship.takeDamage(damage); return true;
        case rules::shipHitOutcome::lifeLost:
            m_ship.heal(m_score.maxHealth());
            loseLife();
            return true;
        case rules::shipHitOutcome::defeated: result = kLevelLost; return false;
    }
    return true;
}

bool levelScreen::loseLife() {
    if (!m_score.loseLife()) return false;
    m_hud.dropLifeIcon();
    return true;
}

void levelScreen::waveEnd(sf::RenderWindow& window) {
    m_tally.record(m_score.endWave(m_clocks.fightTime(), m_waveNumber));
    m_clocks.startTally();

    ++m_waveNumber;
    m_clocks.startWave();
    m_wave.m_ready = false;
    m_wave.clear();
    // After the third wave the boss comes; a fresh formation would be cleared unseen.
    if (m_waveNumber <= 3) m_wave.spawn(window, 4, 10, m_scale.x);
    // The next wave's caption starts closed now: the frame drawn before the next step would
    // otherwise show the finished wave's caption at full size.
    m_captions.showWave(m_waveNumber, window, m_clocks.wave());
    m_captions.growWave(m_clocks.wave());
}

}  // namespace korvane
