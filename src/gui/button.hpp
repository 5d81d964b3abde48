#pragma once
// The game's clickable caption: a caption with a black drop shadow over a translucent rounded
// box. Owners read and write its members directly (the option box recolours it, the level's
// caption panels move and scale it), so everything is public.

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <string>

namespace gui {

class button : public sf::Drawable {
public:
    // A placeholder to assign a real button to later. Its scheme is outside 0..3, so an update
    // before that assignment rebuilds nothing and draws nothing.
    button();
    // text: the caption; font: must outlive the button and its copies; position: centre of the
    // box; scheme: colour scheme 0 white, 1 green, 2 red, 3 cyan, anything else invisible;
    // characterSize: the caption's.
    button(const sf::String& text, const sf::Font& font, sf::Vector2f position, int scheme,
           unsigned characterSize = 30);

    // Rebuilds the box around the caption, follows the mouse and the event, recolours by state,
    // then applies m_offset and m_scale.
    void update(const sf::Event& event, sf::RenderWindow& window);
    // The same box and colours as update, without an event or the pointer: for a button that
    // must show in place before its first event.
    void place();
    void setCharacterSize(unsigned size);
    void setString(const sf::String& text);

    sf::Color m_idleFill = sf::Color::Black;
    sf::Color m_hoverFill = sf::Color::Black;
    sf::Color m_pressFill = sf::Color::Black;
    sf::Color m_idleText = sf::Color::Black;
    sf::Color m_hoverText = sf::Color::Black;
    sf::Color m_pressText = sf::Color::Black;
    sf::Color m_outlineColor = sf::Color::Black;
    float m_outlineThickness = 0.f;
    float m_cornerRadius = 5.f;
    sf::Vector2f m_size;
    sf::Vector2f m_scale;
    sf::Vector2f m_position;
    sf::Vector2f m_offset;
    int m_scheme = -1;
    int m_state = 0;  // 0 idle, 1 hovered, 2 pressed, 3 latched
    bool m_latching = false;
    bool m_latched = false;
    sf::ConvexShape m_box;
    unsigned m_characterSize = 30;
    sf::Text m_label;
    sf::Text m_shadow;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    bool visible() const;
    // The two halves of update around the pointer and the event.
    void layOut();
    void finishLook();
    void rebuildBox(sf::Vector2f size);
    void placeCaption();
    void keepCaptionInBox();
    void applyStateColours();
};

}  // namespace gui
