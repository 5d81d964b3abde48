#pragma once
// The options screen: three rows for music volume, effects volume and difficulty over the
// starfield, an orange backdrop and the hex grid, chosen and changed with the arrows (a pad's
// stick or D-pad). Volume changes are heard at once; leaving (Escape, a pad's B or closing the
// window) saves the settings and goes back to the menu. A line at the bottom names the take key
// (Return, A), which saves them too and opens the controls screen.

#include "app/workingSettings.hpp"
#include "base/frameLoop.hpp"
#include "effects/hexgrid.hpp"
#include "effects/starfield.hpp"
#include "gui/optionbox.hpp"
#include "input/playerActions.hpp"
#include "screens/soundCue.hpp"
#include "screens/transitionSweep.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <array>
#include <optional>
#include <string>

namespace korvane {

class optionsScreen : public frameScreen, public transitionSweep {
public:
    // 0 built, 1 running, 2 left (back to the menu), 4 left for the controls screen.
    static int result;

    enum row : std::size_t { volumeRow, effectsRow, difficultyRow, rowCount };

    // Loads the settings and the transition sound. The screen opens with `startRow` lit: the first
    // row, or the one the player opened the controls screen from, on coming back from it.
    explicit optionsScreen(row startRow = volumeRow);

    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override;
    bool step(sf::RenderWindow& window, sf::Time dt) override;
    bool endSteps(sf::RenderWindow& window) override;
    void render(sf::RenderWindow& window) override;
    // "options row R volume V effects E difficulty D": the chosen row and the record the
    // screen would save.
    std::string reportedState() const override;

    opstruct m_settings;
    float m_musicLevel = 0.f;    // music volume as applied
    float m_effectsLevel = 0.f;  // effects volume as applied
    std::string m_path;
    int m_musicVolume = 0;  // slider positions 0..20 at construction
    int m_effectsVolume = 0;
    int m_difficultyLevel = 0;  // as read, also outside 0..3
    // The difficulty row still shows what the file held (or the difficulty the level plays it
    // as), so leaving writes the file's value back unchanged.
    bool m_fileDifficultyStands = true;

    // What run builds for itself.
    std::array<std::optional<gui::optionbox>, rowCount> m_rows;
    sf::Font m_font;
    sf::Text m_title;
    std::array<sf::Text, rowCount> m_valueTexts;
    sf::Text m_controlsLine;  // "Return or A: keys, buttons and fire"
    std::optional<starfield> m_starfield;
    std::optional<hexgrid> m_hexgrid;
    soundCue m_selectSound;
    sf::Music m_music;
    std::size_t m_selectedRow = 0;
    actionReader m_actions;

protected:
    int& resultSlot() override { return result; }
    void setUp(sf::RenderWindow& window) override;

private:
    void leave(int where);
    // The record and the volumes as applied take the rows' values.
    void followMusicRow();
    void followEffectsAndDifficultyRows();
    void showValues();

    row m_startRow;
};

}  // namespace korvane
