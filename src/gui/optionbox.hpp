#pragma once
// One row of the options screen: a caption, "Up" and "Down" buttons at the ends and a track
// with a knob showing a value from 0 to a maximum. The buttons and left or right (while the
// row is selected) change the value; the screen prints the number itself.

#include "gui/button.hpp"

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Event.hpp>

#include <string>

namespace gui {

class optionbox : public sf::Drawable {
public:
    // position: centre of the panel; the window's size sets the panel's size, and the texts
    // grow by `stretch` (korvane::screenScale). Switches the window's key repetition
    // off, so a held arrow key changes the value once.
    optionbox(const sf::String& label, sf::Vector2f position, unsigned max, sf::RenderWindow& window,
              float stretch = 1.f);
    // The caption and the buttons point at m_font, so a box stays where it was built.
    optionbox(const optionbox&) = delete;
    optionbox& operator=(const optionbox&) = delete;

    // Called once for every event: buttons first, then at most one change from them, the panel
    // colour, and, while the row is selected, `change` (-1 left, +1 right); the knob shows the
    // value as it stands after both. Without a change, the event's own Left or Right.
    void update(const sf::Event& event, sf::RenderWindow& window, int change);
    void update(const sf::Event& event, sf::RenderWindow& window);
    // Shows what the row holds without an event: the buttons in their places, the knob at the
    // value and the panel lit when the row is selected. The owner calls it after setting
    // m_value or m_selected itself, so the row never shows another state than the one its keys
    // act on. Changes no value.
    void refresh();
    // Called once a frame: how many frames in a row the button has been found pressed (1 on
    // the first frame of a press, 0 once it is released).
    int countUpPress();
    int countDownPress();

    sf::Text m_label;
    float m_knobBaseX = 0.f;
    unsigned m_value = 0;
    unsigned m_max = 0;
    int m_knobOffset = 0;
    int m_upPresses = 0;
    int m_downPresses = 0;
    bool m_selected = false;
    sf::ConvexShape m_box;
    button m_up;
    button m_down;
    sf::RectangleShape m_track;
    sf::RectangleShape m_knob;
    sf::Font m_font;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void placeKnob();
};

}  // namespace gui
