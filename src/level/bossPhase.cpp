/*
 * Takes the boss through its phase: set up first, slid into view by a shift per step, then moved
 * and firing in the fight.
 */
#include "level/bossPhase.hpp"

#include "effects/easing.hpp"

namespace korvane {

namespace {
const sf::Time kEntryLength = sf::seconds(1.f);
}  // namespace

void bossPhase::setUp(sf::RenderWindow& window, float scale) {
    m_boss.setup(window, scale);
    const sf::FloatRect helmet = m_boss.part(killer::helmet).getGlobalBounds();
    m_boss.m_helmetWidth = helmet.width;
    m_boss.m_helmetHeight = helmet.height;
    // Needs the helmet width stored above, so the order matters.
    m_particleOffsets = particleOffsets(scale, m_boss.m_helmetWidth);
    m_steps = 0;
    m_active = false;
}

bool bossPhase::enter() {
    ++m_steps;
    m_active = true;
    return m_steps == 1;
}

void bossPhase::animate(sf::Time dt, float scale) {
    m_boss.pulseEyes(dt);
    m_boss.animateMandibles(dt, scale);
}

void bossPhase::slideIn(sf::Time sinceStart, float scale) {
    if (sinceStart < kEntryLength) {
        m_boss.moveParts(0.f, 10.f * scale * easeExpoOut(sinceStart.asSeconds(), 0.f, 1.f, 1.f));
    }
}

// Runs slideIn once for each step left. The step at sinceStart counts as done: from 0.5 s with dt
// 0.25 s, only 0.75 s runs. dt must be above zero or the loop never ends.
void bossPhase::finishSlide(sf::Time sinceStart, sf::Time dt, float scale) {
    for (sf::Time at = sinceStart + dt; at < kEntryLength; at += dt) slideIn(at, scale);
}

void bossPhase::fight(sf::Time dt, sf::Vector2f scale) {
    m_boss.move(dt, scale.x, scale.y);
    m_boss.refreshState();
    m_boss.updateVoice(dt);
    m_boss.emitParticle(m_particleOffsets());
    m_boss.updateParticles(dt, scale.x);
    m_boss.attack(dt, scale.x, scale.y);
}

}  // namespace korvane
