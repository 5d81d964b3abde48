#pragma once
// The HUD over the play field (score, lives, time, health bars, ground line and panel) and the
// pause overlay with its slowly cycling colours.

#include "base/assetFiles.hpp"
#include "base/screenScale.hpp"
#include "effects/swingTimer.hpp"
#include "thor/Shapes/ConcaveShape.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace korvane {

// The HUD's small notes (the skip hint, a replay's corner): the HUD's font at half its size, grown
// as its texts grow but drawn at that size instead of scaled, so the pixel font stays sharp, with
// whole pixels from one line to the next.
void styleHudNote(sf::Text& text, const sf::Font& font, float stretch);

class levelHud {
public:
    // The spare-life icons show this picture (the ship's own).
    void loadLifeIcon(const assets::assetFile& picture);
    // Lays the HUD out on a screen of `screenSize`, with full bars and one icon per spare life.
    void build(const sf::Font& font, const screenScale& screen, int shipHealth, int bossHealth, int lives);
    // The overlay sits in the middle of the window the level draws into.
    void buildPauseOverlay(const sf::Font& font, sf::Vector2u windowSize, const screenScale& screen);
    // Lays a note (styleHudNote) out after build, in the panel's gap between the row of spare
    // lives and the time: `text` broken into lines where the gap is narrower than it, the block
    // centred in the gap and on the time's row (higher, when its lines would reach the panel's
    // bottom edge), on whole pixels.
    void placeNote(sf::Text& note, const std::string& text) const;
    // The note that an introduction may be cut short ("Space, Return or A: skip").
    void buildSkipHint(const sf::Font& font, const std::string& text);
    // Keeps the time, at the widest count of a fight (999 seconds), a note's margin clear of what
    // stands on the panel from `right` on (a replay's corner): it moves left from its place only
    // as far as it must, and the skip hint with it. Notes placed before are placed again.
    void keepTimeBefore(float right);

    // One step of the overlay's colour cycle: white to red and back for the banner, green to
    // blue and back for the panel, two seconds each way.
    void blink(sf::Time dt);
    // The score, the whole seconds of fight time and the bars' lengths; the boss's bar only
    // while it is fought.
    void refresh(int score, sf::Time fightTime, int shipHealth, int bossHealth, bool bossShown);
    // The bars flash in the step of a hit.
    void showShipHit(bool hit);
    void showBossHit(bool hit);
    void dropLifeIcon();

    // Back to front: the panel under the play field's edge, the boss's bar, the texts and the
    // ship's bar over everything but the captions, and the pause overlay on top.
    void drawPanel(sf::RenderTarget& target) const;
    void drawBossBar(sf::RenderTarget& target) const;
    void drawTexts(sf::RenderTarget& target) const;
    void drawPause(sf::RenderTarget& target) const;
    void drawSkipHint(sf::RenderTarget& target) const;

    const sf::Text& scoreLabel() const { return m_scoreLabel; }
    const sf::Text& scoreText() const { return m_scoreText; }
    const sf::Text& livesLabel() const { return m_livesLabel; }
    const sf::Text& timeText() const { return m_timeText; }
    const sf::Text& lifeLabel() const { return m_lifeLabel; }
    const sf::Text& bossLabel() const { return m_bossLabel; }
    const sf::RectangleShape& lifeBar() const { return m_lifeBar; }
    const sf::RectangleShape& bossBar() const { return m_bossBar; }
    const sf::RectangleShape& groundLine() const { return m_groundLine; }
    const sf::RectangleShape& panel() const { return m_hudPanel; }
    const sf::Sprite& lifeIcon() const { return m_lifeIcon; }
    const std::vector<sf::Sprite>& lifeIcons() const { return m_lifeIcons; }
    const sf::RectangleShape& pausePanel() const { return m_pausePanel; }
    const sf::Text& pausedText() const { return m_pausedText; }
    const thor::ConcaveShape& pauseCornerA() const { return m_pauseCornerA; }
    const thor::ConcaveShape& pauseCornerB() const { return m_pauseCornerB; }
    const swingTimer& blinkTimer() const { return m_blink; }
    const sf::Text& skipHint() const { return m_skipHint; }

    // For setting up a situation: the row of icons for `lives` spare lives.
    void showLives(int lives) { buildLifeIcons(lives); }
    void setBlink(sf::Time time) { m_blink.set(time, m_blink.sign()); }

private:
    void buildLifeIcons(int lives);
    void recolourPause();

    float m_stretch = 1.f;  // what the texts, bars and icons grow by (screenScale::stretch)
    sf::Text m_scoreLabel;
    sf::Text m_scoreText;
    sf::Text m_livesLabel;
    sf::Texture m_lifeIconTexture;
    sf::Sprite m_lifeIcon;
    std::vector<sf::Sprite> m_lifeIcons;
    sf::Text m_timeText;
    sf::Text m_lifeLabel;
    sf::RectangleShape m_lifeBar;
    sf::Text m_bossLabel;
    sf::RectangleShape m_bossBar;
    sf::RectangleShape m_groundLine;
    sf::RectangleShape m_hudPanel;

    sf::RectangleShape m_pausePanel;
    thor::ConcaveShape m_pauseCornerA;
    thor::ConcaveShape m_pauseCornerB;
    sf::Text m_pausedText;
    swingTimer m_blink;
    sf::Text m_skipHint;
    std::string m_skipHintText;
};

}  // namespace korvane
