#pragma once
// The end-of-wave tally: the wave's time multiplier, survival bonus and accuracy bonus, and the
// three texts that slide in from the right with them for three seconds after the wave's end.

#include "level/rules.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

namespace korvane {

class levelTally {
public:
    // The texts in the HUD's font, grown by `stretch` (screenScale::stretch), waiting at home
    // at the right of the window.
    void setUp(const sf::Font& font, sf::Vector2u windowSize, float stretch);
    // The bonuses of the wave just ended, in `loop` (from loop 2 on a fourth text names the loop
    // and what it multiplies the bonuses by).
    void record(const rules::waveBonuses& bonuses, int loop = rules::kFirstLoop) {
        m_bonuses = bonuses;
        m_loop = loop;
    }

    // One step, `sinceWaveEnd` after the last wave's end: the texts slide in for three seconds,
    // then wait at home.
    void slide(sf::Time sinceWaveEnd, float scale, sf::Vector2u windowSize);
    // Writes the last wave's bonuses into the three texts.
    void update();
    // The texts drawn this frame: for three seconds after a wave's end, the bonuses earned.
    std::vector<const sf::Text*> visible(int waveNumber, sf::Time sinceWaveEnd) const;

    int timeMultiplier() const { return m_bonuses.timeMultiplier; }
    int survivalBonus() const { return m_bonuses.survival; }
    int accuracyBonus() const { return m_bonuses.accuracy; }
    const sf::Text& timeBonusText() const { return m_timeBonusText; }
    const sf::Text& survivalBonusText() const { return m_survivalBonusText; }
    const sf::Text& accuracyBonusText() const { return m_accuracyBonusText; }
    const sf::Text& loopBonusText() const { return m_loopBonusText; }

private:
    void place(sf::Vector2u windowSize);

    rules::waveBonuses m_bonuses;
    int m_loop = rules::kFirstLoop;
    sf::Text m_timeBonusText;
    sf::Text m_survivalBonusText;
    sf::Text m_accuracyBonusText;
    sf::Text m_loopBonusText;
};

}  // namespace korvane
