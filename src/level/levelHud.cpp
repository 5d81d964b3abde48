// The HUD over the play field (score, lives, time, health bars, ground line and panel) and the
// pause overlay with its slowly cycling colours.

#include "level/levelHud.hpp"
#include "language/translation.hpp"

#include "effects/easing.hpp"
#include "gui/polygon.hpp"
#include "gui/wrapText.hpp"
#include "level/loadOrReport.hpp"
#include "objects/imageFiles.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace korvane {

namespace {

const sf::Color kLabelColour(255, 255, 255, 200);
constexpr unsigned kHudCharacterSize = 16;

// The place just right of a label.
sf::Vector2f rightOf(const sf::Text& label) {
    return {label.getPosition().x + label.getGlobalBounds().width, label.getPosition().y};
}

// How far right a label's last letter reaches, the spaces after it left out.
float lastLetterEnd(const sf::Text& label) {
    sf::Text letters(label);
    sf::String text = label.getString();
    while (!text.isEmpty() && text[text.getSize() - 1] == ' ') text.erase(text.getSize() - 1);
    letters.setString(text);
    const sf::FloatRect bounds = letters.getGlobalBounds();
    return bounds.left + bounds.width;
}

// Where a bar or an icon starts after its label: past the label's last drawn pixel (its
// bounds begin a little right of its position) and a gap, so it never covers the colon.
float afterLabel(const sf::Text& label, float gap) {
    const sf::FloatRect bounds = label.getGlobalBounds();
    return bounds.left + bounds.width + gap;
}

void styleHudText(sf::Text& text, const sf::Font& font, float stretch) {
    text.setFont(font);
    text.setCharacterSize(kHudCharacterSize);
    text.setScale(stretch, stretch);
}

// A bar's length follows a health that may have run below zero; it never grows backwards. The
// bar's own scale stretches it to the screen.
sf::Vector2f barSize(int health) { return {static_cast<float>(std::max(health, 0)), 5.f}; }

// The gap between a label and its bar or icons, at the design size.
constexpr float kLabelGap = 4.f;
// The widest score the game's tables keep.
constexpr const char* kWidestScore = "999999999";

// "-PAUSED-" fills nine tenths of the panel's width at most (at the design size the panel is
// 400 x 200). The panel grows by the width and the height, the banner by the stretch, which is
// never more than the width's scale nor 4/3 of the height's, so the banner fits at every size
// when it fits a 400 x 150 panel.
constexpr float kPausedMostWidth = 0.9f * 400.f;
constexpr float kPausedMostHeight = 0.9f * 150.f;

const sf::Time kBlinkHalfCycle = sf::seconds(2.f);

// The time's line for a fight of `seconds`; the room kept for it is that of the longest fight
// it counts up to without outgrowing it.
sf::String timeLine(int seconds) { return fill(tr("Time: {1}"), {std::to_string(seconds)}); }
constexpr int kLongestFight = 999;

// The notes are half the size of the HUD's texts, their lines one and a half of that apart, as
// the HUD's own rows ("BOSS:" above "Lives: ") are.
constexpr unsigned kNoteSize = kHudCharacterSize / 2;
constexpr float kNoteLinePitch = 1.5f;
// A note keeps as far from the lives and the time as the HUD's labels keep from the
// panel's ends.
constexpr float kNoteMargin = 10.f;

const sf::Color kLifeBarHit(255, 255, 0, 200);
const sf::Color kLifeBarSafe(0, 255, 0, 200);
const sf::Color kBossBarHit(255, 155, 0, 200);
const sf::Color kBossBarMissed(200, 0, 0, 200);

}  // namespace

void styleHudNote(sf::Text& text, const sf::Font& font, float stretch) {
    text.setFont(font);
    // Rounded down, so a note never outgrows the HUD's share.
    const auto size = std::max(1u, static_cast<unsigned>(std::floor(static_cast<float>(kNoteSize) * stretch)));
    text.setCharacterSize(size);
    text.setFillColor(kLabelColour);
    // A missing font has no spacing to stretch.
    const float fontSpacing = font.getLineSpacing(size);
    const float pitch = std::floor(kNoteLinePitch * static_cast<float>(size));
    if (fontSpacing > 0.f) text.setLineSpacing(pitch / fontSpacing);
}

void levelHud::loadLifeIcon(const assets::assetFile& picture) { loadOrReport(m_lifeIconTexture, picture); }

void levelHud::build(const sf::Font& font, const screenScale& screen, int shipHealth, int bossHealth, int lives) {
    m_stretch = screen.stretch();
    const float w = screen.size().x;
    const float h = screen.size().y;
    const float sx = screen.width();
    const struct {
        sf::Text& label;
        const char* text;
        sf::Vector2f place;
    } labels[] = {
        {m_scoreLabel, N_("Score: "), {0.65f * w, 10.f * sx}},
        {m_livesLabel, N_("Lives: "), {10.f * sx, 0.95f * h}},
        {m_lifeLabel, N_("Life:"), {10.f * sx, 10.f * sx}},
        {m_bossLabel, N_("BOSS:"), {10.f * sx, 0.91f * h}},
    };
    for (const auto& entry : labels) {
        styleHudText(entry.label, font, m_stretch);
        entry.label.setString(tr(entry.text));
        entry.label.setFillColor(kLabelColour);
        entry.label.setPosition(entry.place);
    }

    // The score follows its label, with room for the widest score a table keeps before the
    // screen's right edge: a longer label than the game's own starts further left, and its
    // score stands a gap past its last letter.
    styleHudText(m_scoreText, font, m_stretch);
    m_scoreText.setFillColor(sf::Color(0, 200, 0, 200));
    sf::Text widest(m_scoreText);
    widest.setString(kWidestScore);
    const float gap = kLabelGap * m_stretch;
    const float labelWidth = lastLetterEnd(m_scoreLabel) - m_scoreLabel.getPosition().x;
    const float mostLeft = w - 10.f * sx - labelWidth - gap - widest.getGlobalBounds().width;
    if (m_scoreLabel.getPosition().x > mostLeft) m_scoreLabel.setPosition(mostLeft, m_scoreLabel.getPosition().y);
    m_scoreText.setPosition(std::max(rightOf(m_scoreLabel).x, lastLetterEnd(m_scoreLabel) + gap),
                            m_scoreLabel.getPosition().y);
    styleHudText(m_timeText, font, m_stretch);
    m_timeText.setPosition(0.65f * w, 0.95f * h);

    m_lifeBar.setSize(barSize(shipHealth));
    m_lifeBar.setScale(m_stretch, m_stretch);
    m_lifeBar.setFillColor(sf::Color(0, 255, 0, 100));
    m_lifeBar.setPosition(afterLabel(m_lifeLabel, gap), m_lifeLabel.getPosition().y);
    m_bossBar.setSize(barSize(bossHealth));
    m_bossBar.setScale(m_stretch, m_stretch);
    m_bossBar.setFillColor(sf::Color(200, 0, 0, 100));
    m_bossBar.setPosition(afterLabel(m_bossLabel, gap), m_bossLabel.getPosition().y);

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
    m_lifeIcon.setScale(0.5f * m_stretch, 0.5f * m_stretch);
    m_lifeIcon.setOrigin(0.f, m_lifeIcon.getGlobalBounds().height / 5.f);
    m_lifeIcons.clear();
    const float iconWidth = m_lifeIcon.getGlobalBounds().width;
    const float first = afterLabel(m_livesLabel, kLabelGap * m_stretch);
    // One icon per spare life, in a row after the label: none left means the ship in play is
    // the last.
    for (int i = 0; i < lives; ++i) {
        m_lifeIcon.setPosition(first + static_cast<float>(i) * iconWidth, m_livesLabel.getPosition().y);
        m_lifeIcons.push_back(m_lifeIcon);
    }
}

void levelHud::buildPauseOverlay(const sf::Font& font, sf::Vector2u windowSize, const screenScale& screen) {
    const float cx = 0.5f * static_cast<float>(windowSize.x);
    const float cy = 0.5f * static_cast<float>(windowSize.y);
    const float w = 400.f * screen.width();
    const float h = 200.f * screen.height();

    m_pausePanel.setSize({w, h});
    m_pausePanel.setOrigin(0.5f * w, 0.5f * h);
    m_pausePanel.setFillColor(sf::Color(0, 255, 0, 200));
    m_pausePanel.setPosition(cx, cy);

    m_pausedText.setFont(font);
    m_pausedText.setCharacterSize(128);
    m_pausedText.setString(tr("-PAUSED-"));
    const sf::FloatRect bounds = m_pausedText.getLocalBounds();
    // A text's bounds start below and right of its position (the space above the capitals),
    // so its centre is measured from the bounds' own corner.
    m_pausedText.setOrigin(bounds.left + 0.5f * bounds.width, bounds.top + 0.5f * bounds.height);
    const float fit = std::min({1.f, kPausedMostWidth / bounds.width, kPausedMostHeight / bounds.height});
    m_pausedText.setScale(fit * screen.stretch(), fit * screen.stretch());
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

void levelHud::placeNote(sf::Text& note, const std::string& text) const {
    // The gap: from the row of spare lives as it starts (it only grows shorter) to the time.
    const float margin = kNoteMargin * m_stretch;
    const float left =
        (m_lifeIcons.empty() ? afterLabel(m_livesLabel, 0.f)
                             : m_lifeIcons.back().getGlobalBounds().left + m_lifeIcons.back().getGlobalBounds().width) +
        margin;
    const float right = m_timeText.getPosition().x - margin;
    const std::string lines = gui::wrapText(text, note, right - left);
    note.setString(sf::String::fromUtf8(lines.begin(), lines.end()));
    // The lines start together, the block centred in the gap; the time's row is measured by its
    // label, whose letters stand as high as the time's. A block of more lines than the row has
    // room for below it rises, to stay half a letter clear of the panel's edges.
    const sf::FloatRect ink = note.getLocalBounds();
    const sf::FloatRect row = m_livesLabel.getGlobalBounds();
    const sf::FloatRect panel = m_hudPanel.getGlobalBounds();
    const float clear = 0.5f * static_cast<float>(note.getCharacterSize());
    const float centred = row.top + 0.5f * row.height - (ink.top + 0.5f * ink.height);
    const float lowest = panel.top + panel.height - clear - (ink.top + ink.height);
    note.setPosition(std::round(0.5f * (left + right) - (ink.left + 0.5f * ink.width)),
                     std::round(std::max(std::min(centred, lowest), panel.top + clear - ink.top)));
}

void levelHud::buildSkipHint(const sf::Font& font, const std::string& text) {
    styleHudNote(m_skipHint, font, m_stretch);
    m_skipHintText = text;
    placeNote(m_skipHint, text);
}

void levelHud::keepTimeBefore(float right) {
    sf::Text widest(m_timeText);
    widest.setString(timeLine(kLongestFight));
    const sf::FloatRect bounds = widest.getGlobalBounds();
    const float over = bounds.left + bounds.width + kNoteMargin * m_stretch - right;
    if (over <= 0.f) return;
    m_timeText.move(-over, 0.f);
    placeNote(m_skipHint, m_skipHintText);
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
    m_timeText.setString(timeLine(static_cast<int>(fightTime.asSeconds())));
    m_lifeBar.setSize(barSize(shipHealth));
    if (bossShown) m_bossBar.setSize(barSize(bossHealth));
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

void levelHud::drawSkipHint(sf::RenderTarget& target) const { target.draw(m_skipHint); }

void levelHud::drawPause(sf::RenderTarget& target) const {
    target.draw(m_pausePanel);
    target.draw(m_pausedText);
    target.draw(m_pauseCornerA);
    target.draw(m_pauseCornerB);
}

}  // namespace korvane
