#pragma once
// The captions that introduce each wave and the boss: rebuilt every step from the time into
// the introduction, sprung open during its first two seconds.

#include "gui/button.hpp"
#include "input/controlBindings.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

namespace korvane {

class levelCaptions {
public:
    // Both captions start closed; they are written in `font` (kept by reference) and grow by
    // `scale`. The play (the formation, the boss) reaches `drop` times as far down the field as
    // on the design's screen (the width's scale over the height's: 1 at 4:3, 4/3 at 16:9), and
    // so does a caption's middle, which keeps it between the play and the ship. The advice names
    // the keys of `keys` (kept by reference), the ones the player plays with.
    void setUp(const sf::Font& font, float scale, float drop, const controlBindings& keys);

    // The caption of wave `waveNumber` (nothing for the boss phases), or of the boss, `elapsed`
    // into its introduction.
    void showWave(int waveNumber, sf::RenderWindow& window, sf::Time elapsed);
    void showBoss(sf::RenderWindow& window, sf::Time elapsed);
    // The caption that opens a new loop, in the wave's place: its name ("Loop 2") as big as
    // "Ready...".
    void showLoop(const std::string& name, sf::RenderWindow& window);
    // During the first two seconds a caption springs open.
    void growWave(sf::Time elapsed) { grow(m_wave, elapsed); }
    void growBoss(sf::Time elapsed) { grow(m_boss, elapsed); }
    void update(const sf::Event& event, sf::RenderWindow& window);

    const gui::button& wave() const { return m_wave; }
    const gui::button& boss() const { return m_boss; }

private:
    void show(gui::button& target, int row, sf::RenderWindow& window, sf::Time elapsed);
    void grow(gui::button& box, sf::Time elapsed);

    const sf::Font* m_font = nullptr;
    const controlBindings* m_keys = nullptr;
    float m_scale = 1.f;
    float m_drop = 1.f;
    // The caption last said to the state report, so each is said once as it shows.
    std::string m_reported;
    gui::button m_wave;
    gui::button m_boss;
};

}  // namespace korvane
