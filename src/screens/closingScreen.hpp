#pragma once
// The screen that closes a level: the boss picture with a pulsing glow bar behind it and a big
// caption over the starfield, a sound or two, and back to the menu after ten seconds, on
// Escape or on a pad's A or B. Victory and defeat differ only in their caption and sounds
// (closingKind). Reached from a run, it shows the run's score and place below the caption.

#include "app/workingSettings.hpp"
#include "base/frameLoop.hpp"
#include "base/screenResults.hpp"
#include "effects/starfield.hpp"
#include "effects/swingTimer.hpp"
#include "input/playerActions.hpp"
#include "records/runResult.hpp"
#include "screens/soundCue.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace korvane {

enum class closingKind { victory, defeat };

class closingScreen : public frameScreen, public settingsCopy {
public:
    // 0 built, 1 running, 2 finished (back to the menu).
    int result = kResultNotRun;

    closingScreen(const closingScreen&) = delete;
    closingScreen& operator=(const closingScreen&) = delete;

    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override;
    bool step(sf::RenderWindow& window, sf::Time dt) override;
    bool endSteps(sf::RenderWindow& window) override;
    void render(sf::RenderWindow& window) override;
    // "victory" or "defeat"; at the end "... dismissed" (Escape, a button, the window closed)
    // or "... timed out" (its ten seconds over).
    std::string reportedState() const override;

    std::array<soundCue, 2> m_sounds;

    // What run builds for itself.
    sf::Font m_font;
    sf::Text m_caption;
    std::optional<sf::Text> m_scoreLine;  // only after a run
    sf::Texture m_bossTexture;
    sf::Sprite m_boss;
    sf::RectangleShape m_glowBar;
    std::optional<starfield> m_starfield;
    sf::Time m_totalTimer;
    swingTimer m_colour;  // sign +1: caption to red, bar fading out; -1: back again
    actionReader m_actions;

protected:
    int& resultSlot() override { return result; }
    void setUp(sf::RenderWindow& window) override;
    void afterFrames() override;

    // Loads the settings and the kind's sounds; nothing plays yet. `ending` is the run that
    // led here, if any.
    closingScreen(closingKind kind, std::optional<runEnding> ending);

private:
    closingKind m_kind;
    std::optional<runEnding> m_ending;
};

}  // namespace korvane
