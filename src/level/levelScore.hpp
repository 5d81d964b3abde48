#pragma once
// The score and what it is worked out from: the steps in which a shot landed or none did, and
// the spare lives left of those the level began with.

#include "level/rules.hpp"

#include <SFML/System/Time.hpp>

namespace korvane {

class levelScore {
public:
    // A new level with `lives` spare lives and a ship of `maxHealth`.
    void start(int lives, int maxHealth);

    // A fight step in which shots landed, adding `points`; or one in which none did.
    void landed(int points);
    void missed() { ++m_missSteps; }
    // Takes a spare life; false when there was none left.
    bool loseLife();

    // The whole score is multiplied by the wave's time multiplier, then the survival and the
    // accuracy bonus are added, each multiplied by the loop's `multiplier`.
    rules::waveBonuses endWave(sf::Time fightTime, int waveNumber, int multiplier = 1);

    int score() const { return m_score; }
    int hitSteps() const { return m_hitSteps; }
    int missSteps() const { return m_missSteps; }
    int lives() const { return m_lives; }
    int initialLives() const { return m_initialLives; }
    int maxHealth() const { return m_maxHealth; }

    // For setting up a situation.
    void setLives(int lives) { m_lives = lives; }
    void setScore(int score, int hitSteps, int missSteps) {
        m_score = score;
        m_hitSteps = hitSteps;
        m_missSteps = missSteps;
    }

private:
    int m_score = 0;
    // Fight steps in which a shot landed, and those in which none did: the accuracy.
    int m_hitSteps = 0;
    int m_missSteps = 0;
    // Spare lives left, of those the level began with: the survival bonus.
    int m_lives = 0;
    int m_initialLives = 0;
    int m_maxHealth = 0;  // the ship's health after a lost life
};

}  // namespace korvane
