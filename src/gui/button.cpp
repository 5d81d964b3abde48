/*
 * Draws and runs a caption button whose box is sized from its caption and whose colours follow the
 * mouse. The constructor builds box, caption and shadow; after that layOut rebuilds and places
 * them from m_position, and finishLook colours, shifts and scales them. update does its pointer
 * test and state change between those two steps, while place runs them with no event. A change to
 * the members or the text takes full effect only after one of these two calls.
 */
#include "gui/button.hpp"

#include "base/platform.hpp"
#include "gui/rgba.hpp"
#include "thor/Shapes/Shapes.hpp"

#include <SFML/Window/Mouse.hpp>

#include <array>
#include <cstdint>

namespace gui {

namespace {

struct colourScheme {
    rgba idleFill, hoverFill, pressFill, outline;
};

// Captions are opaque white in every scheme.
constexpr std::array<colourScheme, 4> kSchemes{{
    {{255, 255, 255, 100}, {200, 200, 200, 100}, {150, 150, 150, 255}, {255, 255, 255, 100}},  // white
    {{0, 255, 0, 100}, {0, 200, 0, 100}, {0, 150, 0, 255}, {0, 0, 0, 100}},                    // green
    {{255, 0, 0, 100}, {200, 0, 0, 100}, {150, 0, 0, 255}, {255, 255, 255, 100}},              // red
    {{0, 255, 255, 100}, {0, 200, 200, 100}, {0, 150, 150, 255}, {255, 255, 255, 100}},        // cyan
}};

// The origin that centres a drawable on its position, from its bounds as they are now.
sf::Vector2f halfSize(const sf::FloatRect& bounds) { return {0.5f * bounds.width, 0.5f * bounds.height}; }

}  // namespace

button::button() : m_scale(0.f, 0.f) {}

button::button(const sf::String& text, const sf::Font& font, sf::Vector2f position, int scheme, unsigned characterSize)
    : m_scale(0.f, 0.f), m_position(position), m_scheme(scheme), m_characterSize(characterSize) {
    // The range check must come before the table lookup. With a scheme outside the table the
    // colours stay black and draw shows nothing.
    if (visible()) {
        const colourScheme& colours = kSchemes[static_cast<std::size_t>(scheme)];
        m_idleFill = colours.idleFill.colour();
        m_hoverFill = colours.hoverFill.colour();
        m_pressFill = colours.pressFill.colour();
        m_idleText = m_hoverText = m_pressText = sf::Color::White;
        m_outlineColor = colours.outline.colour();
    }

    m_label.setString(text);
    m_label.setFont(font);
    m_label.setCharacterSize(m_characterSize);
    m_label.setOrigin(halfSize(m_label.getGlobalBounds()));
    m_label.setFillColor(m_idleText);

    const sf::FloatRect caption = m_label.getGlobalBounds();
    m_size = {1.5f * caption.width, 1.5f * caption.height};
    m_scale = {1.f, 1.f};
    rebuildBox(m_size);
    m_box.setOrigin(halfSize(m_box.getGlobalBounds()));
    m_box.setPosition(m_position);
    placeCaption();

    m_shadow.setFont(font);
    m_shadow = m_label;
    m_shadow.setOrigin(halfSize(m_shadow.getGlobalBounds()));
    m_shadow.setPosition(m_label.getPosition() + sf::Vector2f(3.f, 3.f));
}

bool button::visible() const { return m_scheme >= 0 && m_scheme < static_cast<int>(kSchemes.size()); }

void button::rebuildBox(sf::Vector2f size) {
    // The new shape starts with a default origin, position and scale, so callers that need it in
    // place set them again.
    m_box = thor::Shapes::roundedRect(size, m_cornerRadius, m_idleFill, m_outlineThickness, m_outlineColor);
}

void button::placeCaption() {
    const sf::Vector2f box = m_box.getPosition();
    // Half the caption's height above the middle, as high on the screen as the caption grows.
    m_label.setPosition(box.x, box.y - 0.5f * m_label.getGlobalBounds().height * m_scale.y);
}

void button::layOut() {
    if (visible()) {
        // The bounds include the scale of the previous update, so a scaled button's box grows
        // with it before the box itself is scaled.
        const sf::FloatRect caption = m_label.getGlobalBounds();
        // At scale 1 a caption of 100 by 20 gets a box of 150 by 35. With m_scale at 2 since the
        // previous update it measures 200 by 40, so the box is built 300 by 70 and then drawn 600
        // by 140.
        m_size = {1.5f * caption.width, 1.75f * caption.height};
        rebuildBox(m_size);
        m_box.setOrigin(halfSize(m_box.getGlobalBounds()));
        m_box.setPosition(m_position);

        m_label.setOrigin(halfSize(m_label.getGlobalBounds()));
        placeCaption();
        m_label.setFillColor(m_idleText);

        m_shadow.setOrigin(halfSize(m_shadow.getGlobalBounds()));
        m_shadow.setPosition(m_label.getPosition() + sf::Vector2f(3.f, 3.f));
        m_shadow.setFillColor(sf::Color::Black);
    }
}

void button::finishLook() {
    applyStateColours();

    // The offset shifts the caption and shadow, not the box. In a visible button layOut has just
    // placed both afresh, so it does not add up from one update to the next.
    m_label.move(m_offset);
    m_shadow.move(m_offset);
    m_label.setScale(m_scale);
    m_shadow.setScale(m_scale);
    m_box.setScale(m_scale);
    keepCaptionInBox();
}

void button::place() {
    layOut();
    finishLook();
}

void button::update(const sf::Event& event, sf::RenderWindow& window) {
    layOut();

    const sf::Vector2i pointerPixel = korvane::pointerPosition(window);
    const sf::Vector2f pointer(static_cast<float>(pointerPixel.x), static_cast<float>(pointerPixel.y));
    const sf::Vector2f centre = m_box.getPosition();
    // For a visible button this is the rebuilt box before finishLook scales it. An invisible one
    // is still tested, against the box it already has.
    const sf::FloatRect bounds = m_box.getGlobalBounds();
    const bool inside = centre.x - 0.5f * bounds.width <= pointer.x && pointer.x <= centre.x + 0.5f * bounds.width &&
                        centre.y - 0.5f * bounds.height <= pointer.y && pointer.y <= centre.y + 0.5f * bounds.height;

    // Other events leave the state alone, so a press stays 2 until the mouse moves or the left
    // button is next released or pressed outside.
    switch (event.type) {
        case sf::Event::MouseMoved: m_state = inside ? 1 : 0; break;
        case sf::Event::MouseButtonPressed:
            if (event.mouseButton.button != sf::Mouse::Left) break;
            if (inside) {
                // On a latching button this sets the latch, and the check after the switch turns 2
                // into 3 within the same update. A press outside, or one inside while m_latching
                // is off, clears it.
                m_latched = m_latching;
                m_state = 2;
            } else {
                m_latched = false;
                m_state = 0;
            }
            break;
        case sf::Event::MouseButtonReleased:
            if (event.mouseButton.button == sf::Mouse::Left) m_state = inside ? 1 : 0;
            break;
        default: break;
    }
    if (m_latched) m_state = 3;

    finishLook();
}

void button::keepCaptionInBox() {
    if (!visible()) return;
    // The caption sits half its height above the box's middle; a tall one (a caption of
    // several lines, or one springing open) would rise above the box, so it is held at the top.
    const float rise = m_box.getGlobalBounds().top - m_label.getGlobalBounds().top;
    // Screen y grows downwards: a box top at 100 and a caption top at 92 give a rise of 8, and
    // both texts move down by 8.
    if (rise <= 0.f) return;
    m_label.move(0.f, rise);
    m_shadow.move(0.f, rise);
}

void button::applyStateColours() {
    switch (m_state) {
        case 0:
            m_box.setFillColor(m_idleFill);
            m_label.setFillColor(m_idleText);
            break;
        case 1:
            m_box.setFillColor(m_hoverFill);
            m_label.setFillColor(m_hoverText);
            break;
        case 2:
        case 3:
            m_box.setFillColor(m_pressFill);
            m_label.setFillColor(m_pressText);
            break;
        default: break;
    }
}

void button::setCharacterSize(unsigned size) {
    m_characterSize = size;
    m_label.setCharacterSize(m_characterSize);
    m_label.setOrigin(halfSize(m_label.getGlobalBounds()));
    m_shadow.setCharacterSize(m_characterSize);
    m_shadow.setOrigin(halfSize(m_shadow.getGlobalBounds()));

    const sf::FloatRect caption = m_label.getGlobalBounds();
    // Three times the caption's height, 60 for a caption of 20, until the next layOut of a visible
    // button sets 1.75 times.
    m_size = {1.5f * caption.width, 1.5f * (caption.height + caption.height)};
    // Left at the shape's own origin and position; the next update rebuilds it in place.
    rebuildBox(m_size);
}

void button::setString(const sf::String& text) {
    m_label.setString(text);
    // The copy also takes the caption's position and colour; layOut gives the shadow its shift and
    // black again.
    m_shadow = m_label;
}

void button::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    if (!visible()) return;
    target.draw(m_box, states);
    target.draw(m_shadow, states);
    target.draw(m_label, states);
}

}  // namespace gui
