#include "gui/optionbox.hpp"
#include "language/translation.hpp"

#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "base/screenFit.hpp"
#include "base/screenScale.hpp"
#include "input/playerActions.hpp"
#include "thor/Shapes/Shapes.hpp"

#include <algorithm>

namespace gui {

namespace {

const sf::Color kPanelFill(200, 0, 0, 200);
const sf::Color kSelectedPanelFill(255, 255, 255, 100);

// Both buttons share the row's red look instead of their scheme's fills.
void paintRowButton(button& control) {
    control.m_latching = false;
    control.m_idleFill = sf::Color(100, 0, 0, 100);
    control.m_hoverFill = sf::Color(255, 255, 255, 100);
    control.m_pressFill = sf::Color(255, 150, 0, 200);
}

}  // namespace

optionbox::optionbox(const sf::String& label, sf::Vector2f position, unsigned max, sf::RenderWindow& window,
                     float stretch)
    : m_max(max) {
    window.setKeyRepeatEnabled(false);
    if (!m_font.loadFromFile(korvane::fontPath(korvane::assets::captionFont)))
        korvane::reportError("Could not load contb.ttf");

    const sf::Vector2f windowSize(korvane::drawnSize(window));
    // The corners' radius and the outline grow with the texts.
    m_box = thor::Shapes::roundedRect({0.95f * windowSize.x, windowSize.y / 5.f}, 5.f * stretch, kPanelFill,
                                      1.f * stretch, sf::Color(100, 0, 0, 255));
    const sf::FloatRect panelBounds = m_box.getGlobalBounds();
    m_box.setOrigin(0.5f * panelBounds.width, 0.5f * panelBounds.height);
    m_box.setPosition(position);
    const sf::Vector2f panel = m_box.getPosition();
    const float panelWidth = m_box.getGlobalBounds().width;
    const float panelHeight = m_box.getGlobalBounds().height;

    m_label = sf::Text(label, m_font, 32);
    m_label.setOrigin(0.f, 0.5f * m_label.getLocalBounds().height);
    m_label.setScale(stretch, stretch);
    m_label.setFillColor(sf::Color(0, 0, 0, 200));
    m_label.setPosition(panel.x - panelWidth / 2.1f, panel.y - panelHeight / 2.5f);

    // The buttons grow by a larger character size: their own scale would grow their boxes
    // twice (a box follows its scaled caption, then takes the scale itself).
    const unsigned buttonSize = korvane::stretchedCharacterSize(30, stretch);
    m_up = button(korvane::tr("  Up  "), m_font, {0.f, 0.f}, 0, buttonSize);
    m_down = button(korvane::tr("  Down  "), m_font, {0.f, 0.f}, 0, buttonSize);
    paintRowButton(m_up);
    paintRowButton(m_down);
    m_up.m_position = {panel.x - 0.5f * panelWidth + m_up.m_box.getGlobalBounds().width, panel.y};
    m_down.m_position = {panel.x + 0.5f * panelWidth - m_down.m_box.getGlobalBounds().width / 1.25f, panel.y};

    m_track.setSize({(m_down.m_position.x - m_up.m_position.x) * 0.65f, 1.f * stretch});
    m_track.setFillColor(sf::Color(255, 255, 255, 100));
    m_track.setOrigin(0.f, 0.5f * m_track.getGlobalBounds().height);
    m_track.setPosition(panel.x - 0.25f * panelWidth, panel.y);

    m_knob.setSize({panelWidth * 0.01f, panelHeight / 3.f});
    m_knob.setFillColor(sf::Color(100, 0, 0, 100));
    m_knob.setOrigin(0.5f * m_knob.getSize().x, 0.5f * m_knob.getSize().y);
    m_knob.setPosition(m_track.getPosition());
    m_knobBaseX = m_knob.getPosition().x;
    // Drawn whole from the start: the buttons in place, the knob at the value.
    refresh();
}

void optionbox::update(const sf::Event& event, sf::RenderWindow& window) {
    update(event, window, korvane::actionReader().read(event).horizontalPress());
}

void optionbox::update(const sf::Event& event, sf::RenderWindow& window, int change) {
    m_up.update(event, window);
    m_down.update(event, window);

    if (m_up.m_state == 2 && m_value < m_max)
        ++m_value;
    else if (m_down.m_state == 2 && m_value > 0)
        --m_value;

    m_box.setFillColor(m_selected ? kSelectedPanelFill : kPanelFill);

    if (m_selected) {
        if (change < 0 && m_value > 0)
            --m_value;
        else if (change > 0 && m_value < m_max)
            ++m_value;
    }
    placeKnob();
}

void optionbox::refresh() {
    m_up.place();
    m_down.place();
    m_box.setFillColor(m_selected ? kSelectedPanelFill : kPanelFill);
    placeKnob();
}

void optionbox::placeKnob() {
    // A row with no range keeps its knob at the start; an absurd value parks the knob far off
    // screen instead of overflowing the pixel count.
    const float travel = m_max == 0 ? 0.f : m_value * m_track.getGlobalBounds().width / m_max;
    m_knobOffset = static_cast<int>(std::min(travel, 1.0e9f));
    m_knob.setPosition(m_knobBaseX + static_cast<float>(m_knobOffset), m_knob.getPosition().y);
}

int optionbox::countUpPress() {
    m_upPresses = m_up.m_state == 2 ? m_upPresses + 1 : 0;
    return m_upPresses;
}

int optionbox::countDownPress() {
    m_downPresses = m_down.m_state == 2 ? m_downPresses + 1 : 0;
    return m_downPresses;
}

void optionbox::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    target.draw(m_box, states);
    target.draw(m_label, states);
    target.draw(m_up, states);
    target.draw(m_down, states);
    target.draw(m_track, states);
    target.draw(m_knob, states);
}

}  // namespace gui
