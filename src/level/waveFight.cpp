// The waves: the formation flaps in place during each wave's introduction, then fights; hits
// score points, the enemies' shots cost health and lives, and an empty formation ends the wave
// with its bonuses.

#include "level/levelScreen.hpp"
#include "level/rules.hpp"

namespace korvane {

namespace {
const sf::Time kIntroLength = sf::seconds(10.f);
const sf::Color kLifeBarHit(255, 255, 0, 200);
const sf::Color kLifeBarSafe(0, 255, 0, 200);
}  // namespace

bool levelScreen::waveBranch(sf::RenderWindow& window, sf::Time dt) {
    if (!m_wave.m_enemies.empty() && m_waveClock < kIntroLength) m_wave.animate(dt);
    if (m_wave.m_ready && m_waveClock > kIntroLength && !paused()) return waveFightStep(window, dt);
    return true;
}

bool levelScreen::waveFightStep(sf::RenderWindow& window, sf::Time dt) {
    if (m_wave.m_enemies.empty()) {
        waveEnd(window);
        return true;
    }
    // The ship step has moved the shots once already: in a fight they fly at double speed.
    m_ship.updateShots(dt);
    const int landed = m_ship.hitEnemies(window, m_wave.m_enemies, m_explosion, m_hitSound, m_explosionBuffer,
                                         m_hitBuffer, m_explosionAnimator, kExplosionAnimation, m_scale.x);
    if (landed == 0) {
        ++m_missSteps;
    } else {
        ++m_hitSteps;
        m_score += rules::wavePoints(landed);
    }

    // The last enemy may just have gone; a formation with nobody left cannot pick a shooter.
    if (!m_wave.m_enemies.empty()) m_wave.fire(dt, m_scale.x);
    m_wave.update(dt, m_scale.x);
    const int hit = m_wave.hitPlayer(window, m_ship, m_scale.x, m_explosion, m_hitSound, m_explosionBuffer,
                                     m_explosionAnimator, kExplosionAnimation);
    m_lifeBar.setFillColor(hit != 0 ? kLifeBarHit : kLifeBarSafe);
    return hitShip(rules::waveShotDamage(hit));
}

bool levelScreen::hitShip(int damage) {
    switch (rules::resolveShipHit(damage, m_ship.m_health, m_lives)) {
        case rules::shipHitOutcome::unharmed: return true;
        case rules::shipHitOutcome::damaged: m_ship.takeDamage(damage); return true;
        case rules::shipHitOutcome::lifeLost:
            m_ship.heal(m_maxHealth);
            loseLife();
            return true;
        case rules::shipHitOutcome::defeated: result = 3; return false;
    }
    return true;
}

bool levelScreen::loseLife() {
    if (m_lives == 0) return false;
    --m_lives;
    if (!m_lifeIcons.empty()) m_lifeIcons.pop_back();
    return true;
}

void levelScreen::waveEnd(sf::RenderWindow& window) {
    m_timeMultiplier = rules::timeMultiplier(m_waveTime);
    m_score *= m_timeMultiplier;
    m_survivalBonus = rules::survivalBonus(m_lives, m_initialLives, m_waveNumber);
    m_score += m_survivalBonus;
    m_accuracyBonus = rules::accuracyBonus(rules::accuracyPercent(m_hitSteps, m_missSteps));
    m_score += m_accuracyBonus;
    m_tallyClock = sf::Time::Zero;

    ++m_waveNumber;
    m_waveTime = sf::Time::Zero;
    m_waveClock = sf::Time::Zero;
    m_wave.m_ready = false;
    m_wave.clear();
    // After the third wave the boss comes; a fresh formation would be cleared unseen.
    if (m_waveNumber <= 3) m_wave.spawn(window, 4, 10, m_scale.x);
    // The next wave's caption starts closed now: the frame drawn before the next step would
    // otherwise show the finished wave's caption at full size.
    showTutorial(window, m_waveClock);
    growCaption(m_tutorialButton, m_waveClock);
}

}  // namespace korvane
