// The waves: the formation flaps in place during each wave's introduction, then fights; hits
// score points, the enemies' shots cost health and lives, and an empty formation ends the wave
// with its bonuses.

#include "level/captions.hpp"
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
    const bool partingShots = m_loop.rules().partingShots;
    m_wrecks.clear();
    const int landed = m_ship.hitEnemies(window, m_wave.m_enemies, m_explosion.sprite(), m_sounds.hit(),
                                         m_sounds.explosionBuffer(), m_sounds.hitBuffer(), m_explosion.animator(),
                                         kExplosionAnimation, m_scale.x, partingShots ? &m_wrecks : nullptr);
    if (landed == 0) {
        m_score.missed();
    } else {
        m_score.landed(m_loop.rules().multiplier * rules::wavePoints(landed));
    }
    // Every enemy destroyed leaves a shot falling towards where the ship is now.
    const sf::Vector2f ship = m_ship.getPosition() + 0.5f * m_ship.getSize() * m_scale.x;
    for (const player::wreck& wreck : m_wrecks) m_wave.leaveShot(wreck.kind, wreck.middle, ship, m_scale.x);

    // The last enemy may just have gone; a formation with nobody left cannot pick a shooter.
    if (!m_wave.m_enemies.empty()) m_wave.fire(dt, m_scale.x, m_random);
    m_wave.update(dt, m_scale.x);
    const int hit = m_wave.hitPlayer(window, m_ship, m_scale.x, m_explosion.sprite(), m_sounds.hit(),
                                     m_sounds.explosionBuffer(), m_explosion.animator(), kExplosionAnimation);
    m_hud.showShipHit(hit != 0);
    if (!hitShip(rules::waveShotDamage(hit))) return false;
    if (!partingShots) return true;
    const int partingHit =
        m_wave.hitPlayerByPartingShots(window, m_ship, m_scale.x, m_explosion.sprite(), m_sounds.hit(),
                                       m_sounds.explosionBuffer(), m_explosion.animator(), kExplosionAnimation);
    if (partingHit != 0) m_hud.showShipHit(true);
    return hitShip(rules::waveShotDamage(partingHit));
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
    m_tally.record(m_score.endWave(m_clocks.fightTime(), m_waveNumber, m_loop.rules().multiplier), m_loop.number());
    m_clocks.startTally();

    ++m_waveNumber;
    // After the first loop the player has seen the introductions: they start on "Ready...".
    m_clocks.startWave(m_loop.number() > rules::kFirstLoop ? kLoopIntroductionAt : sf::Time::Zero);
    m_wave.m_ready = false;
    m_wave.clear();
    // After the third wave the boss comes; a fresh formation would be cleared unseen.
    if (m_waveNumber <= 3) m_wave.spawn(window, 4, 10, m_scale.x);
    // The next wave's caption starts closed now: the frame drawn before the next step would
    // otherwise show the finished wave's caption at full size.
    showWaveCaption(window, m_clocks.wave());
    if (m_clocks.wave() < kCaptionGrowth) m_captions.growWave(m_clocks.wave());
}

void levelScreen::showWaveCaption(sf::RenderWindow& window, sf::Time elapsed) {
    if (m_waveNumber == 1 && m_loop.number() > rules::kFirstLoop && elapsed < kReadyAt) {
        m_captions.showLoop(loopName(m_loop.number()), window);
        return;
    }
    m_captions.showWave(m_waveNumber, window, elapsed);
}

void levelScreen::startNextLoop(sf::RenderWindow& window) {
    m_loop.advance();
    m_waveNumber = 1;
    m_clocks.startWave(kLoopCaptionAt);
    m_wave.m_ready = false;
    m_wave.clear();
    m_wave.spawn(window, 4, 10, m_scale.x);
    // The boss comes back for the loop's end, stronger; his drone waits for him.
    armLoop(window);
    m_sounds.stopBossDrone();
    showWaveCaption(window, m_clocks.wave());
}

}  // namespace korvane
