#pragma once
// The translucent honeycomb laid over the starfield on the menu, options and info screens.

#include "base/screenScale.hpp"

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/System/Time.hpp>

#include <vector>

namespace korvane {

class hexgrid : public sf::Drawable {
public:
    // At least 12 x 12 hexagons, and as many more as it takes to reach the far edges of the
    // screen; their size follows the screen's width. Type 0 is white, 1 the menu's colours, 2
    // green, 3 cyan; any other type keeps the plain red cell.
    hexgrid(sf::RenderTarget& window, int type, const screenScale& screen);

    // Cells down each column; the cells are kept column by column.
    int rows() const { return m_rows; }

    // The grid never moves; kept so screens can treat it like the starfield.
    void update(sf::RenderTarget& window, sf::Time step);

    const std::vector<sf::ConvexShape>& hexagons() const { return m_hexagons; }

    // Draws the grid as it shows through a translucent colour laid over the window
    // (effects/overlay.hpp); a transparent one, the start, draws it as it is.
    void setOverlay(sf::Color overlay);

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    [[maybe_unused]] int m_type;  // the colour scheme the cells were built in
    int m_rows = 0;
    sf::ConvexShape m_prototype;
    std::vector<sf::ConvexShape> m_hexagons;
    float m_scale;
    sf::Color m_overlay = sf::Color::Transparent;

    // The same triangles the cells would draw one by one (each fill, then its outline), in
    // one batch: the grid never changes, so it is built once.
    std::vector<sf::Vertex> m_triangles;

    void buildTriangles();
};

}  // namespace korvane
