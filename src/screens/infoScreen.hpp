#pragma once
// The info screen: five tabs (Info, Web, Credits, Assets, Scores) chosen with Up and Down (a
// pad's stick or D-pad), the chosen tab's text on a panel (the Scores tab shows the best runs of
// the difficulty set on the options screen), a spinner beside the tab, over drifting star tiles,
// the white hex grid and three coloured polygons. Escape, a pad's B or closing the window goes
// back to the menu.

#include "app/workingSettings.hpp"
#include "base/frameLoop.hpp"
#include "base/playerActions.hpp"
#include "effects/hexgrid.hpp"
#include "screens/soundCue.hpp"
#include "screens/transitionSweep.hpp"
#include "thor/Shapes/ConcaveShape.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <optional>
#include <string>

namespace korvane {

class infoScreen : public frameScreen, public settingsCopy, public transitionSweep {
public:
    // 0 built, 1 running, 2 left (back to the menu).
    static int result;

    // Loads the settings and the transition sound.
    infoScreen();

    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override;
    // Shows the selected tab: colours, body text and the spinner's place.
    bool beginFrame(sf::RenderWindow& window) override;
    bool step(sf::RenderWindow& window, sf::Time dt) override;
    void render(sf::RenderWindow& window) override;

    static constexpr std::size_t kTabCount = 5;  // Info, Web, Credits, Assets, Scores
    static constexpr std::size_t kPolygonCount = 3;

    std::array<sf::Sprite, 4> m_starTiles;

    // What run builds for itself.
    float m_scale = 1.f;       // what the texts and the spinner grow by (screenScale::stretch)
    float m_tileSpread = 1.f;  // desktop width / 800: how the tiles stretch and drift left
    float m_tileDrop = 1.f;    // desktop height / 600: how the tiles stretch and fall
    sf::Font m_font;
    sf::Text m_body;
    std::string m_scoresText;  // the Scores tab's body, from data/scores
    std::array<sf::Text, kTabCount> m_tabs;
    sf::Texture m_starTexture;
    bool m_tilesOpaque = false;  // every pixel of the star picture
    sf::Texture m_spinnerTexture;
    sf::Sprite m_spinner;
    soundCue m_tabSound;
    std::optional<hexgrid> m_hexgrid;
    std::array<thor::ConcaveShape, kPolygonCount> m_polygons;  // left band, corner wedge, text panel
    sf::Time m_slideTimer;
    sf::Time m_spinTimer;
    sf::Time m_wobbleTimer;
    std::size_t m_selectedTab = 0;
    actionReader m_actions;

protected:
    int& resultSlot() override { return result; }
    void setUp(sf::RenderWindow& window) override;
    void afterFrames() override;

private:
    void placeStarTiles();
    void buildTabs(sf::Vector2f size);
    void moveTiles(sf::Time dt);
};

}  // namespace korvane
