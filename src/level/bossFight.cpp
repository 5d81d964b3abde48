// The boss phase: the boss slides in during its introduction, then fights; its shots and
// missiles cost the ship health and lives, shots into its eyes score, and a landing shot once
// its health is gone (while it is not taunting) wins the level.

#include "base/frameLoop.hpp"
#include "level/levelScreen.hpp"
#include "level/rules.hpp"

namespace korvane {

bool levelScreen::bossBranch(sf::RenderWindow& window, sf::Time dt) {
    // After the first loop his introduction starts on "Ready...", with him already in view.
    const bool seenBefore = m_loop.number() > rules::kFirstLoop;
    const bool entering = m_waveNumber == 4 && m_boss.enter();
    if (entering) {
        m_wave.m_ready = false;
        m_wave.clear();
        m_clocks.startBoss();
        m_sounds.playBossDrone();
    }
    if (!m_boss.active()) return true;

    m_boss.animate(dt, m_scale.x);
    if (entering && seenBefore) {
        m_boss.slideIn(m_clocks.boss(), m_scale.x);
        m_boss.finishSlide(m_clocks.boss(), kTimePerFrame, m_scale.x);
        m_clocks.startBoss(kLoopIntroductionAt);
    }
    if (m_seen) m_captions.showBoss(window, m_clocks.boss());
    m_boss.slideIn(m_clocks.boss(), m_scale.x);
    if (m_clocks.bossIntroOver() && !m_input.paused()) return bossFightStep(window, dt);
    return true;
}

bool levelScreen::bossFightStep(sf::RenderWindow& window, sf::Time dt) {
    m_boss.fight(dt, m_scale);
    killer& boss = m_boss.boss();

    const int hit = boss.hitPlayer(window, m_ship, m_scale.x, m_scale.y, m_explosion.sprite(), m_sounds.hit(),
                                   m_sounds.explosionBuffer(), m_explosion.animator(), kExplosionAnimation);
    m_hud.showShipHit(hit != 0);
    if (!hitShip(rules::bossShotDamage(hit))) return false;

    // The ship step has moved the shots once already: in a fight they fly at double speed.
    m_ship.updateShots(dt);
    const bool landed = m_ship.hitBoss(boss, m_explosion.sprite(), m_sounds.hit(), m_sounds.explosionBuffer(),
                                       m_explosion.animator(), kExplosionAnimation);
    m_hud.showBossHit(landed);
    if (landed) {
        m_score.landed(m_loop.rules().multiplier * rules::kBossHitPoints);
        if (rules::bossBeaten(boss.m_health, m_ship.m_health, boss.m_voiceStopped)) m_waveNumber = 5;
    } else {
        m_score.missed();
    }
    return true;
}

}  // namespace korvane
