#pragma once
// The field the level plays in: the whole screen when its shape lies between 4:3 and 16:9,
// otherwise the largest rectangle of the nearer of the two shapes, centred. So an ultrawide
// screen plays the 16:9 game and a portrait one the 4:3 game across its width, and a score made
// on one monitor is worth one made on another. The bands beside the field show space, dimmed,
// with a thin line along the field's edge, so the edge the ship stops at is plain.

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

namespace korvane {

// The field of a screen `screen` pixels wide and high, in whole pixels of it. A screen within a
// pixel of a shape in the range (1366 x 768 is a hair wider than 16:9) is played whole.
sf::FloatRect playField(sf::Vector2u screen);

// The view that draws the field's content, laid out at (0, 0) to the field's size, where the
// field lies on the screen, as the screen's own view `screenView` shows the screen (`screenSize`
// its layout size) in a window of `windowSize`. A field that is the whole screen gives the
// screen's view itself.
sf::View playFieldView(const sf::View& screenView, sf::Vector2u windowSize, sf::FloatRect field,
                       sf::Vector2f screenSize);

// What marks the bands around a field that is not the whole screen as no part of play: a
// translucent dark cover over each band and, between it and the field, a line a three-hundredth
// of the field's height thick (at least a pixel), the same look at every size. Nothing at all when
// the field is the screen. In the screen's pixels, drawn over the background.
class fieldEdges : public sf::Drawable {
public:
    static const sf::Color kBandCover;
    static const sf::Color kEdgeLine;

    fieldEdges() = default;
    fieldEdges(sf::FloatRect field, sf::Vector2f screen);

    const std::vector<sf::FloatRect>& bands() const { return m_bands; }
    const std::vector<sf::FloatRect>& lines() const { return m_lines; }

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    std::vector<sf::FloatRect> m_bands;
    std::vector<sf::FloatRect> m_lines;
    sf::VertexArray m_quads{sf::Quads};
};

// While it lives, `target` draws and measures (drawnSize) through `view`; the view it had comes
// back after, so the frame loop finds its own view between the screen's hooks.
class viewScope {
public:
    viewScope(sf::RenderTarget& target, const sf::View& view) : m_target(target), m_before(target.getView()) {
        target.setView(view);
    }
    ~viewScope() { m_target.setView(m_before); }
    viewScope(const viewScope&) = delete;
    viewScope& operator=(const viewScope&) = delete;

private:
    sf::RenderTarget& m_target;
    sf::View m_before;
};

}  // namespace korvane
