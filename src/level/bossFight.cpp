// The boss phase: the boss slides in during its introduction, then fights; its shots and
// missiles cost the ship health and lives, shots into its eyes score, and a landing shot once
// its health is gone (while it is not taunting) wins the level.

#include "level/levelScreen.hpp"

#include "app/assetFiles.hpp"
#include "app/diagnostics.hpp"
#include "app/volume.hpp"
#include "effects/easing.hpp"
#include "level/rules.hpp"

namespace korvane {

namespace {
const sf::Time kIntroLength = sf::seconds(10.f);
const sf::Time kEntryLength = sf::seconds(1.f);
const sf::Color kLifeBarHit(255, 255, 0, 200);
const sf::Color kLifeBarSafe(0, 255, 0, 200);
const sf::Color kBossBarHit(255, 155, 0, 200);
const sf::Color kBossBarMissed(200, 0, 0, 200);
}  // namespace

void levelScreen::setUpBoss(sf::RenderWindow& window) {
    m_boss.setup(window, m_scale.x);
    const sf::FloatRect helmet = m_boss.part(killer::helmet).getGlobalBounds();
    m_boss.m_helmetWidth = helmet.width;
    m_boss.m_helmetHeight = helmet.height;
    m_bossRandom = particleOffsets(m_scale.x, m_boss.m_helmetWidth);

    if (!m_bossDroneBuffer.loadFromFile(assets::bossDroneSound.path)) reportError("Could not load bossDrone.wav");
    m_bossDroneSound.setBuffer(m_bossDroneBuffer);
    m_bossDroneSound.setVolume(audibleVolume(static_cast<float>(m_settings.m_effects)));
    m_bossDroneSound.setLoop(true);
}

bool levelScreen::bossBranch(sf::RenderWindow& window, sf::Time dt) {
    if (m_waveNumber == 4) {
        ++m_bossSteps;
        if (m_bossSteps == 1) {
            m_wave.m_ready = false;
            m_wave.clear();
            m_bossClock = sf::Time::Zero;
            m_bossDroneSound.play();
        }
        m_bossActive = true;
    }
    if (!m_bossActive) return true;

    m_boss.pulseEyes(dt);
    m_boss.animateMandibles(dt, m_scale.x);
    showBossIntro(window, m_bossClock);
    if (m_bossClock < kEntryLength) {
        m_boss.moveParts(0.f, 10.f * m_scale.x * easeExpoOut(m_bossClock.asSeconds(), 0.f, 1.f, 1.f));
    }
    if (m_bossClock > kIntroLength && !paused()) return bossFightStep(window, dt);
    return true;
}

bool levelScreen::bossFightStep(sf::RenderWindow& window, sf::Time dt) {
    m_boss.move(dt, m_scale.x, m_scale.y);
    m_boss.refreshState();
    m_boss.updateVoice(dt);
    m_boss.emitParticle(m_bossRandom());
    m_boss.updateParticles(dt, m_scale.x);
    m_boss.attack(dt, m_scale.x, m_scale.y);

    const int hit = m_boss.hitPlayer(window, m_ship, m_scale.x, m_scale.y, m_explosion, m_hitSound,
                                     m_explosionBuffer, m_explosionAnimator, kExplosionAnimation);
    m_lifeBar.setFillColor(hit != 0 ? kLifeBarHit : kLifeBarSafe);
    if (!hitShip(rules::bossShotDamage(hit))) return false;

    // The ship step has moved the shots once already: in a fight they fly at double speed.
    m_ship.updateShots(dt);
    if (m_ship.hitBoss(m_boss, m_explosion, m_hitSound, m_explosionBuffer, m_explosionAnimator, kExplosionAnimation)) {
        m_score += rules::kBossHitPoints;
        m_bossBar.setFillColor(kBossBarHit);
        ++m_hitSteps;
        if (rules::bossBeaten(m_boss.m_health, m_ship.m_health, m_boss.m_voiceStopped)) m_waveNumber = 5;
    } else {
        ++m_missSteps;
        m_bossBar.setFillColor(kBossBarMissed);
    }
    return true;
}

}  // namespace korvane
