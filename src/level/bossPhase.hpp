#pragma once
// The boss phase's own state: the boss, where its particle stream leaves its face, and how many
// steps the phase has run.

#include "level/particleOffsets.hpp"
#include "objects/killer.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Time.hpp>

namespace korvane {

class bossPhase {
public:
    // Assembles the boss above the top of the window.
    void setUp(sf::RenderWindow& window, float scale);
    // One step of the phase; true in its first step.
    bool enter();
    // Before and during the fight: the eyes pulse and the jaw swings.
    void animate(sf::Time dt, float scale);
    // During its first second the boss slides down into view.
    void slideIn(sf::Time sinceStart, float scale);
    // The rest of the slide at once, as the steps after `sinceStart` would have moved it, for an
    // introduction cut short.
    void finishSlide(sf::Time sinceStart, sf::Time dt, float scale);
    // One fight step of the boss's own: it sways, rages, taunts, drips and fires.
    void fight(sf::Time dt, sf::Vector2f scale);

    killer& boss() { return m_boss; }
    const killer& boss() const { return m_boss; }
    bool active() const { return m_active; }
    int steps() const { return m_steps; }

private:
    killer m_boss;
    particleOffsets m_particleOffsets;
    int m_steps = 0;
    bool m_active = false;
};

}  // namespace korvane
