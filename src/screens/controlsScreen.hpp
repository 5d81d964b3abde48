#pragma once
// The controls screen, reached from the options screen and from the info screen's Controls tab:
// one row for each action a player binds, with its two keys and its pad button, then the fire
// mode, the introductions, what follows the boss and a row that brings the defaults back. Up
// and Down choose a row,
// Left and Right a place in it; Return (A) on a place waits for the new key or button, which
// the next one pressed becomes (a key bound elsewhere is swapped, and a line says so), or which
// Escape or a pad's B leaves as it was. Escape, a pad's B or Back, or closing the window leaves;
// the controls are saved to data/controls only when something changed, and are in force from
// then on.
//
// The keys in force move about the screen, and so do the game's own keys wherever the bindings
// give them no other meaning: a player who bound the arrows away can still come back here.

#include "base/frameLoop.hpp"
#include "effects/hexgrid.hpp"
#include "effects/starfield.hpp"
#include "input/controlSettings.hpp"
#include "input/playerActions.hpp"
#include "screens/soundCue.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

class controlsScreen : public frameScreen {
public:
    // 0 built, 1 running, then where the player goes back to: 2 the options screen, 3 the info
    // screen's Controls tab.
    static int result;
    enum class from { options, info };

    // Takes the controls in force; leaving goes back to where the player came from.
    explicit controlsScreen(from cameFrom);

    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override;
    bool step(sf::RenderWindow& window, sf::Time dt) override;
    bool endSteps(sf::RenderWindow& window) override;
    void render(sf::RenderWindow& window) override;

    // The rows: one for each bound action, then these.
    static constexpr std::size_t kFireRow = kBoundActionCount;
    static constexpr std::size_t kIntroductionsRow = kFireRow + 1;
    static constexpr std::size_t kLoopsRow = kIntroductionsRow + 1;
    static constexpr std::size_t kDefaultsRow = kLoopsRow + 1;
    static constexpr std::size_t kRowCount = kDefaultsRow + 1;
    // The places of an action's row: its two keys, then its pad button.
    static constexpr std::size_t kButtonPlace = kKeysPerAction;
    static constexpr std::size_t kPlaceCount = kButtonPlace + 1;

    // The row's texts as shown: the action's name and its places ("-" for an empty one, "none"
    // under the cursor), or one text for the others.
    std::vector<std::string> rowTexts(std::size_t row) const;

    controlSettings m_controls;  // what the screen shows and changes
    controlSettings m_opened;    // what was in force when it opened
    std::size_t m_row = 0;
    std::size_t m_place = 0;
    bool m_waiting = false;  // for the new key or button of the chosen place
    std::string m_note;      // the last change's one line

    // What run builds for itself.
    sf::Font m_font;
    sf::Text m_title;
    sf::RectangleShape m_panel;  // dark behind the rows, so they read over the grid
    std::array<sf::Text, 1 + kPlaceCount> m_headings;
    std::array<std::array<sf::Text, 1 + kPlaceCount>, kRowCount> m_cells;
    sf::Text m_noteText;
    // How wide the note and the hint may run, in their own units: to the panel's right edge.
    float m_lineWidth = 0.f;
    sf::Text m_hint;
    // Where the hint's first line stands and how tall the panel is while the note and the hint are
    // a line each, the height of a line between them, and the window's bottom.
    float m_hintTop = 0.f;
    float m_panelHeight = 0.f;
    float m_lineHeight = 0.f;
    float m_windowBottom = 0.f;
    std::optional<starfield> m_starfield;
    std::optional<hexgrid> m_hexgrid;
    soundCue m_selectSound;

protected:
    int& resultSlot() override { return result; }
    void setUp(sf::RenderWindow& window) override;
    void afterFrames() override;

private:
    void leave();
    // A key or pad button pressed while waiting for one.
    void takeNewBinding(const sf::Event& event);
    void choose();
    void showCells();

    from m_cameFrom;
    controlBindings m_gameKeys;  // the defaults, which move about the screen too
    actionReader m_bound;
    actionReader m_usual;
};

}  // namespace korvane
