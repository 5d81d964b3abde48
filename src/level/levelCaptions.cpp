#include "level/levelCaptions.hpp"
#include "language/translation.hpp"

#include "base/screenFit.hpp"
#include "base/stateReport.hpp"
#include "effects/easing.hpp"
#include "level/captions.hpp"

#include <cmath>

namespace korvane {

void levelCaptions::setUp(const sf::Font& font, float scale, float drop, const controlBindings& keys) {
    m_font = &font;
    m_keys = &keys;
    m_scale = scale;
    m_drop = drop;
    m_wave.m_scale = {0.f, 0.f};
    m_boss.m_scale = {0.f, 0.f};
}

void levelCaptions::show(gui::button& target, int row, sf::RenderWindow& window, sf::Time elapsed) {
    const sf::Vector2f size(drawnSize(window));
    constexpr int kCyan = 3;
    target = gui::button(tr(kIntroCaptions[static_cast<std::size_t>(row)][0]), *m_font,
                         {0.5f * size.x, 0.5f * m_drop * size.y}, kCyan);
    const std::optional<captionLook> look = captionAt(row, elapsed.asSeconds(), *m_keys);
    if (!look) return;
    target.setCharacterSize(look->characterSize);
    target.m_offset = {0.f, look->offsetY * m_scale};
    if (look->fullScale) target.m_scale = {m_scale, m_scale};
    target.setString(screenText(look->text));
    // The tests read which caption shows, in the player's language, from the report.
    if (stateReport::on() && look->text != m_reported) {
        m_reported = look->text;
        std::string line = look->text;
        for (char& c : line)
            if (c == '\n') c = ' ';
        stateReport::say("caption " + line);
    }
}

void levelCaptions::showWave(int waveNumber, sf::RenderWindow& window, sf::Time elapsed) {
    if (waveNumber < 1 || waveNumber > 3) return;
    show(m_wave, waveNumber - 1, window, elapsed);
}

void levelCaptions::showBoss(sf::RenderWindow& window, sf::Time elapsed) {
    show(m_boss, kBossIntroRow, window, elapsed);
}

void levelCaptions::showLoop(const std::string& name, sf::RenderWindow& window) {
    const sf::Vector2f size(drawnSize(window));
    constexpr int kCyan = 3;
    m_wave = gui::button(screenText(name), *m_font, {0.5f * size.x, 0.5f * m_drop * size.y}, kCyan);
    m_wave.setCharacterSize(64);
    m_wave.m_offset = {0.f, -8.f * m_scale};
    m_wave.m_scale = {m_scale, m_scale};
    m_wave.setString(screenText(name));
}

void levelCaptions::grow(gui::button& box, sf::Time elapsed) {
    // The spring is worked out at the design size and then grown with the screen: the curve is
    // not proportional to its change, so growing the change instead would open the caption to
    // another size on another screen.
    const float s = m_scale * std::abs(easeElasticOut(elapsed.asSeconds(), 0.f, 1.45f, 2.f));
    box.m_scale = {s, s};
}

void levelCaptions::update(const sf::Event& event, sf::RenderWindow& window) {
    m_wave.update(event, window);
    m_boss.update(event, window);
}

}  // namespace korvane
