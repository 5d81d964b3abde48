// The captions that introduce each wave and the boss: rebuilt every step from the time into
// the introduction, sprung open during its first two seconds.

#include "level/levelScreen.hpp"

#include "effects/easing.hpp"
#include "level/captions.hpp"

#include <cmath>

namespace korvane {

void levelScreen::prepareCaptions() {
    m_tutorialButton.m_scale = {0.f, 0.f};
    m_bossButton.m_scale = {0.f, 0.f};
}

void levelScreen::showCaption(gui::button& target, int row, sf::RenderWindow& window, sf::Time elapsed) {
    const sf::Vector2f size(window.getSize());
    constexpr int kCyan = 3;
    target = gui::button(kIntroCaptions[static_cast<std::size_t>(row)][0], m_textFont,
                         {0.5f * size.x, 0.5f * size.y}, kCyan);
    const std::optional<captionLook> look = captionAt(row, elapsed.asSeconds());
    if (!look) return;
    target.setCharacterSize(look->characterSize);
    target.m_offset = {0.f, look->offsetY * m_scale.x};
    if (look->fullScale) target.m_scale = {m_scale.x, m_scale.x};
    target.setString(look->text);
}

void levelScreen::showTutorial(sf::RenderWindow& window, sf::Time elapsed) {
    if (m_waveNumber < 1 || m_waveNumber > 3) return;
    showCaption(m_tutorialButton, m_waveNumber - 1, window, elapsed);
}

void levelScreen::showBossIntro(sf::RenderWindow& window, sf::Time elapsed) {
    showCaption(m_bossButton, kBossIntroRow, window, elapsed);
}

void levelScreen::growCaption(gui::button& box, sf::Time elapsed) {
    const float s = std::abs(easeElasticOut(elapsed.asSeconds(), 0.f, 1.45f * m_scale.x, 2.f));
    box.m_scale = {s, s};
}

}  // namespace korvane
