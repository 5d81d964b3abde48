// The HUD over the play field (score, lives, time, health bars, ground line and panel) and the
// pause overlay with its slowly cycling colours.

#include "level/levelHud.hpp"

#include "effects/easing.hpp"
#include "gui/polygon.hpp"
#include "level/loadOrReport.hpp"
#include "objects/imageFiles.hpp"

#include <algorithm>
#include <string>

namespace korvane {

namespace {

const sf::Color kLabelColour(255, 255, 255, 200);
constexpr unsigned kHudCharacterSize = 16;

// The place just right of a label.
sf::Vector2f rightOf(const sf::Text& label) {
    return {label.getPosition().x + label.getGlobalBounds().width, label.getPosition().y};
}

void styleHudText(sf::Text& text, const sf::Font& font, sf::Vector2f scale) {
    text.setFont(font);
    text.setCharacterSize(kHudCharacterSize);
    text.setScale(scale.x, scale.x);
}

// A bar's length follows a health that may have run below zero; it never grows backwards.
sf::Vector2f barSize(int health, float sx) { return {sx * static_cast<float>(std::max(health, 0)), 5.f * sx}; }

const sf::Time kBlinkHalfCycle = sf::seconds(2.f);

const sf::Color kLifeBarHit(255, 255, 0, 200);
const sf::Color kLifeBarSafe(0, 255, 0, 200);
const sf::Color kBossBarHit(255, 155, 0, 200);
const sf::Color kBossBarMissed(200, 0, 0, 200);

}  // namespace

void levelHud::loadLifeIcon(const assets::assetFile& picture) { loadOrReport(m_lifeIconTexture, picture); }

void levelHud::build(const sf::Font& font, sf::Vector2f screenSize, sf::Vector2f scale, int shipHealth, int bossHealth,
                     int lives) {
    m_scale = scale;
    const float w = screenSize.x;
    const float h = screenSize.y;
    const float sx = m_scale.x;
    const struct {
        sf::Text& label;
        const char* text;
        sf::Vector2f place;
    } labels[] = {
        {m_scoreLabel, "Score: ", {0.65f * w, 10.f * sx}},
        {m_livesLabel, "Lives: ", {10.f * sx, 0.95f * h}},
        {m_lifeLabel, "Life:", {10.f * sx, 10.f * sx}},
        {m_bossLabel, "BOSS:", {10.f * sx, 0.91f * h}},
    };
    for (const auto& entry : labels) {
        styleHudText(entry.label, font, m_scale);
        entry.label.setString(entry.text);
        entry.label.setFillColor(kLabelColour);
        entry.label.setPosition(entry.place);
    }

    styleHudText(m_scoreText, font, m_scale);
    m_scoreText.setFillColor(sf::Color(0, 200, 0, 200));
    m_scoreText.setPosition(rightOf(m_scoreLabel));
    styleHudText(m_timeText, font, m_scale);
    m_timeText.setPosition(0.65f * w, 0.95f * h);

    m_lifeBar.setSize(barSize(shipHealth, sx));
    m_lifeBar.setScale(sx, sx);
    m_lifeBar.setFillColor(sf::Color(0, 255, 0, 100));
    m_lifeBar.setPosition(rightOf(m_lifeLabel));
    m_bossBar.setSize(barSize(bossHealth, sx));
    m_bossBar.setScale(sx, sx);
    m_bossBar.setFillColor(sf::Color(200, 0, 0, 100));
    m_bossBar.setPosition(rightOf(m_bossLabel));

    m_groundLine.setSize({w, 1.f});
    m_groundLine.setFillColor(sf::Color(200, 0, 0, 200));
    m_groundLine.setPosition(0.f, 0.9f * h);
    m_hudPanel.setSize({w, h - 0.9f * h});
    m_hudPanel.setFillColor(sf::Color(100, 100, 100, 200));
    m_hudPanel.setPosition(0.f, 0.9f * h);

    buildLifeIcons(lives);
}

void levelHud::buildLifeIcons(int lives) {
    showTexture(m_lifeIcon, m_lifeIconTexture, true);
    m_lifeIcon.setScale(0.5f * m_scale.x, 0.5f * m_scale.x);
    m_lifeIcon.setOrigin(0.f, m_lifeIcon.getGlobalBounds().height / 5.f);
    m_lifeIcons.clear();
    const float iconWidth = m_lifeIcon.getGlobalBounds().width;
    const float labelWidth = m_livesLabel.getGlobalBounds().width;
    // One icon per spare life beyond the one in play.
    for (int i = 1; i < lives; ++i) {
        m_lifeIcon.setPosition(static_cast<float>(i) * iconWidth + 0.5f * m_scale.x * labelWidth,
                               m_livesLabel.getPosition().y);
        m_lifeIcons.push_back(m_lifeIcon);
    }
}

void levelHud::buildPauseOverlay(const sf::Font& font, sf::Vector2u windowSize, sf::Vector2f scale) {
    const float cx = 0.5f * static_cast<float>(windowSize.x);
    const float cy = 0.5f * static_cast<float>(windowSize.y);
    const float w = 400.f * scale.x;
    const float h = 200.f * scale.y;

    m_pausePanel.setSize({w, h});
    m_pausePanel.setOrigin(0.5f * w, 0.5f * h);
    m_pausePanel.setFillColor(sf::Color(0, 255, 0, 200));
    m_pausePanel.setPosition(cx, cy);

    m_pausedText.setFont(font);
    m_pausedText.setCharacterSize(128);
    m_pausedText.setString("-PAUSED-");
    const sf::FloatRect bounds = m_pausedText.getLocalBounds();
    // A text's bounds start below and right of its position (the space above the capitals),
    // so its centre is measured from the bounds' own corner.
    m_pausedText.setOrigin(bounds.left + 0.5f * bounds.width, bounds.top + 0.5f * bounds.height);
    m_pausedText.setFillColor(sf::Color(200, 0, 0, 200));
    m_pausedText.setPosition(cx, cy);

    // The lower right corner of the panel...
    m_pauseCornerA =
        gui::filledPolygon({{w, h}, {0.75f * w, h}, {0.9f * w, 0.95f * h}, {w, 0.8f * h}}, sf::Color(0, 255, 255, 255));
    m_pauseCornerA.setPosition(cx - w / 2.1f, cy - h / 2.1f);

    // ...and the upper left one.
    m_pauseCornerB = gui::filledPolygon({{0.f, 0.f},
                                         {0.5f * w, 0.f},
                                         {w / 2.5f, 0.125f * h},
                                         {w / 3.f, h / 10.f},
                                         {0.125f * w, h / 6.f},
                                         {0.0625f * w, h},
                                         {0.f, h}},
                                        sf::Color(255, 0, 255, 255));
    m_pauseCornerB.setPosition(cx - w / 1.9f, cy - h / 1.9f);
}

void levelHud::blink(sf::Time dt) {
    m_blink.advance(dt, kBlinkHalfCycle);
    recolourPause();
}

void levelHud::recolourPause() {
    const int c = static_cast<int>(easeSineIn(m_blink.time().asSeconds(), 0.f, 255.f, 2.f));
    if (c >= 255) return;
    const auto up = static_cast<sf::Uint8>(c);
    const auto down = static_cast<sf::Uint8>(255 - c);
    if (m_blink.sign() == -1) {
        m_pausedText.setFillColor(sf::Color(255, up, up, 255));
        m_pausePanel.setFillColor(sf::Color(0, up, down, 200));
    } else {
        m_pausedText.setFillColor(sf::Color(255, down, down, 255));
        m_pausePanel.setFillColor(sf::Color(0, down, up, 200));
    }
}

void levelHud::refresh(int score, sf::Time fightTime, int shipHealth, int bossHealth, bool bossShown) {
    m_scoreText.setString(std::to_string(score));
    m_timeText.setString("Time: " + std::to_string(static_cast<int>(fightTime.asSeconds())));
    m_lifeBar.setSize(barSize(shipHealth, m_scale.x));
    if (bossShown) m_bossBar.setSize(barSize(bossHealth, m_scale.x));
}

void levelHud::showShipHit(bool hit) { m_lifeBar.setFillColor(hit ? kLifeBarHit : kLifeBarSafe); }
void levelHud::showBossHit(bool hit) { m_bossBar.setFillColor(hit ? kBossBarHit : kBossBarMissed); }

void levelHud::dropLifeIcon() {
    if (!m_lifeIcons.empty()) m_lifeIcons.pop_back();
}

void levelHud::drawPanel(sf::RenderTarget& target) const {
    target.draw(m_hudPanel);
    target.draw(m_groundLine);
}

void levelHud::drawBossBar(sf::RenderTarget& target) const {
    target.draw(m_bossLabel);
    target.draw(m_bossBar);
}

void levelHud::drawTexts(sf::RenderTarget& target) const {
    target.draw(m_scoreLabel);
    target.draw(m_scoreText);
    target.draw(m_livesLabel);
    for (const sf::Sprite& icon : m_lifeIcons) target.draw(icon);
    target.draw(m_timeText);
    target.draw(m_lifeLabel);
    target.draw(m_lifeBar);
}

void levelHud::drawPause(sf::RenderTarget& target) const {
    target.draw(m_pausePanel);
    target.draw(m_pausedText);
    target.draw(m_pauseCornerA);
    target.draw(m_pauseCornerB);
}

}  // namespace korvane
