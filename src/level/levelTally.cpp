/*
 * Shows the bonuses of the last wave as texts that drift left from the right side of the window.
 * Each step first slides the texts or puts them back home, then rewrites them from the recorded
 * bonuses, and drawing asks which of them to show. Sliding and showing share one length, so a
 * slide ends in the same moment its texts stop being drawn.
 */
#include "level/levelTally.hpp"
#include "language/translation.hpp"

#include "effects/easing.hpp"

#include <string>

namespace korvane {

namespace {
const sf::Time kTallyLength = sf::seconds(3.f);

std::string unsignedText(int value) { return std::to_string(static_cast<unsigned>(value)); }
}  // namespace

void levelTally::setUp(const sf::Font& font, sf::Vector2u windowSize, float stretch) {
    for (sf::Text* text : {&m_timeBonusText, &m_survivalBonusText, &m_accuracyBonusText, &m_loopBonusText}) {
        text->setFont(font);
        text->setCharacterSize(18);
        text->setScale(stretch, stretch);
    }
    place(windowSize);
}

// Four rows a twelfth of the height apart: at 800 x 600 all stand at x 720, with accuracy at y 50,
// survival at 100, time at 150 and the loop at 200.
void levelTally::place(sf::Vector2u windowSize) {
    const float w = static_cast<float>(windowSize.x);
    const float h = static_cast<float>(windowSize.y);
    m_timeBonusText.setPosition(0.9f * w, 0.25f * h);
    m_survivalBonusText.setPosition(0.9f * w, h / 6.f);
    m_accuracyBonusText.setPosition(0.9f * w, h / 12.f);
    m_loopBonusText.setPosition(0.9f * w, h / 3.f);
}

void levelTally::slide(sf::Time sinceWaveEnd, float scale, sf::Vector2u windowSize) {
    if (sinceWaveEnd < kTallyLength) {
        const float e = easeExpo3Out(sinceWaveEnd.asSeconds(), 0.f, 1.f, 3.f);
        for (sf::Text* text : {&m_timeBonusText, &m_survivalBonusText, &m_accuracyBonusText, &m_loopBonusText}) {
            // Moves add up from step to step, so the distance covered depends on starting at home.
            text->move(-4.f * scale * e, 0.f);
        }
    } else {
        // Held at home between tallies, so each one slides in from the same place.
        place(windowSize);
    }
}

void levelTally::update() {
    m_timeBonusText.setString(fill(tr("Time Bonus X {1}"), {unsignedText(m_bonuses.timeMultiplier)}));
    m_timeBonusText.setFillColor(sf::Color(0, 255, 0, 200));
    m_survivalBonusText.setString(fill(tr("Survival Bonus + {1}"), {unsignedText(m_bonuses.survival)}));
    m_survivalBonusText.setFillColor(sf::Color(255, 255, 0, 200));
    m_accuracyBonusText.setString(fill(tr("Accuracy Bonus + {1}"), {unsignedText(m_bonuses.accuracy)}));
    m_accuracyBonusText.setFillColor(sf::Color(255, 0, 255, 200));
    m_loopBonusText.setString(
        fill(tr("Loop {1} Bonus X {2}"), {unsignedText(m_loop), unsignedText(rules::loopMultiplier(m_loop))}));
    m_loopBonusText.setFillColor(sf::Color(0, 255, 255, 200));
    // Each text ends at its place instead of starting there, so a long bonus stays on screen.
    for (sf::Text* text : {&m_timeBonusText, &m_survivalBonusText, &m_accuracyBonusText, &m_loopBonusText}) {
        // The bounds leave out the text's scale and position, as the origin does, so the right end
        // meets the place at any stretch. They must be read after the new string is set.
        const sf::FloatRect bounds = text->getLocalBounds();
        text->setOrigin(bounds.left + bounds.width, 0.f);
    }
}

// The pointers lead to this tally's own texts, so they hold only while it lives and stays where it
// is.
std::vector<const sf::Text*> levelTally::visible(int waveNumber, sf::Time sinceWaveEnd) const {
    std::vector<const sf::Text*> shown;
    if (waveNumber <= 1 || sinceWaveEnd >= kTallyLength) return shown;
    if (m_bonuses.timeMultiplier > 1) shown.push_back(&m_timeBonusText);
    if (m_bonuses.survival > 1) shown.push_back(&m_survivalBonusText);
    if (m_bonuses.accuracy > 1) shown.push_back(&m_accuracyBonusText);
    if (m_loop > rules::kFirstLoop) shown.push_back(&m_loopBonusText);
    return shown;
}

}  // namespace korvane
