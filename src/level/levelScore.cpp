/*
 * Keeps the running score, and at a wave's end turns the fight time, the lives kept and the hit
 * steps into a multiplier and bonuses.
 */
#include "level/levelScore.hpp"

#include "level/rules.hpp"

namespace korvane {

void levelScore::start(int lives, int maxHealth) {
    m_lives = m_initialLives = lives;
    m_maxHealth = maxHealth;
}

void levelScore::landed(int points) {
    ++m_hitSteps;
    m_score += points;
}

bool levelScore::loseLife() {
    if (m_lives == 0) return false;
    --m_lives;
    return true;
}

rules::waveBonuses levelScore::endWave(sf::Time fightTime, int waveNumber, int multiplier) {
    rules::waveBonuses earned;
    earned.timeMultiplier = rules::timeMultiplier(fightTime);
    // Multiplied before the bonuses are added, or they would grow too: 1000 points, times 2, plus
    // 300 for survival make 2300, not 2600.
    m_score *= earned.timeMultiplier;
    earned.survival = multiplier * rules::survivalBonus(m_lives, m_initialLives, waveNumber);
    m_score += earned.survival;
    earned.accuracy = multiplier * rules::accuracyBonus(rules::accuracyPercent(m_hitSteps, m_missSteps));
    m_score += earned.accuracy;
    return earned;
}

}  // namespace korvane
