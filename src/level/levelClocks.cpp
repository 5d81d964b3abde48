/*
 * Moves the level's clocks and tells from them whether an introduction is running.
 */
#include "level/levelClocks.hpp"

#include "level/captions.hpp"

namespace korvane {

void levelClocks::advance(sf::Time dt, bool paused) {
    // Tested before m_wave grows, so the unpaused step that reaches kIntroLength already counts as
    // fight time.
    if (m_wave < kIntroLength) m_fightTime = sf::Time::Zero;
    m_wave += dt;
    m_boss += dt;
    m_tally += dt;
    if (!paused) m_fightTime += dt;
}

void levelClocks::startWave(sf::Time at) {
    m_fightTime = sf::Time::Zero;
    m_wave = at;
}

// At exactly kIntroLength an introduction is neither over nor showing.
bool levelClocks::waveIntroOver() const { return m_wave > kIntroLength; }
bool levelClocks::bossIntroOver() const { return m_boss > kIntroLength; }
bool levelClocks::waveIntroShowing() const { return m_wave < kIntroLength; }
bool levelClocks::bossIntroShowing() const { return m_boss < kIntroLength; }

}  // namespace korvane
