#pragma once
// The main menu: the hub between the screens. Play, Info and Options over the starfield and
// the hex grid, chosen with Up, Down and Return (a pad's stick or D-pad and A) or with the
// mouse; Escape quits. Left alone for half a minute (no key, button, click or pointer move), it
// ends to play a demo, and the menu comes back afresh when the demo ends.

#include "app/workingSettings.hpp"
#include "base/frameLoop.hpp"
#include "base/screenScale.hpp"
#include "effects/hexgrid.hpp"
#include "effects/starfield.hpp"
#include "effects/swingTimer.hpp"
#include "input/playerActions.hpp"
#include "screens/idleWatch.hpp"
#include "screens/soundCue.hpp"
#include "screens/transitionSweep.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <optional>
#include <string>

namespace korvane {

// The settings and the sweep are the menu's own; nothing outside reads them.
class menuScreen : public frameScreen, private settingsCopy, private transitionSweep {
public:
    // 0 built, 1 running, then 2 Play, 3 Info, 4 Options, 5 quit or 6 the demo.
    static int result;

    // Loads the settings and the transition sound. The idle clock, which says when the demo
    // is due, is the wall clock unless a test hands in its own; without a demo to play the menu
    // waits for the player however long it takes.
    explicit menuScreen(stepClock* idleClock = nullptr, bool hasDemo = true);

    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override;
    // Ends the menu for the demo once it has been left alone long enough.
    bool beginFrame(sf::RenderWindow& window) override;
    bool step(sf::RenderWindow& window, sf::Time dt) override;
    void render(sf::RenderWindow& window) override;
    // "menu fading in" (Return is not taken yet), then "menu choice N", with "sliding" while
    // the items move into place.
    std::string reportedState() const override;

    unsigned selection() const { return m_selection; }
    // The difficulty the options screen set, whose best run the demo shows.
    int difficulty() const { return static_cast<int>(m_difficultyLevel); }
    const sf::Text& item(std::size_t index) const { return m_items[index]; }
    const sf::Sprite& title() const { return m_title; }
    const sf::Text& tagline() const { return m_tagline; }
    const hexgrid& grid() const { return *m_hexgrid; }
    const starfield& stars() const { return *m_starfield; }
    const sf::RectangleShape& veil() const { return m_veil; }
    const sf::Sound& selectSound() const { return m_selectSound.sound(); }
    const sf::Sound& transitionSound() const { return m_transitionSound; }

protected:
    int& resultSlot() override { return result; }
    void prepare(sf::RenderWindow& window) override;  // prints the desktop's size
    void setUp(sf::RenderWindow& window) override;
    void afterFrames() override;

private:
    void playSelect() { m_selectSound.play(); }
    // The veil's alpha, which the starfield and the grid follow.
    void setVeil(sf::Uint8 alpha);
    // Up (-1) or Down (+1).
    void moveSelection(int by);
    // The title picture with its tagline, and the three items, as setUp places them.
    void buildTitle();
    void buildItems(sf::RenderWindow& window);

    screenScale m_screen{{screenScale::kDesignWidth, screenScale::kDesignHeight}};
    float m_screenScale = 1.f;  // what the title, the tagline and the items grow by
    float m_desktopWidth = 0.f;
    float m_desktopHeight = 0.f;

    // What run builds for itself.
    sf::Font m_font;
    sf::Texture m_titleTexture;
    sf::Sprite m_title;
    sf::Text m_tagline;
    std::array<sf::Text, 3> m_items;  // Play, Info, Options
    std::optional<hexgrid> m_hexgrid;
    std::optional<starfield> m_starfield;
    sf::RectangleShape m_veil;  // fades the menu in from black
    soundCue m_selectSound;
    sf::Music m_music;
    sf::Time m_fadeTimer;
    sf::Time m_slideTimer;
    swingTimer m_pulse;        // sign +1: the title turns yellow, -1: back to white
    int m_hoverCount = 0;      // events in a row with the pointer over an item
    int m_boundCount = 0;      // presses in a row against the end of the list
    unsigned m_selection = 0;  // 0 Play, 1 Info, 2 Options
    actionReader m_actions;
    idleWatch m_idle;
    bool m_hasDemo = true;
};

}  // namespace korvane
