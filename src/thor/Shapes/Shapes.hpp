#pragma once
// Ready-made convex shapes: rounded rectangles and regular polygons.

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>

namespace thor {
namespace Shapes {

// A rectangle from (0, 0) to size whose corners are quarter circles of cornerRadius (at most
// half the shorter side). Radius 0 gives a plain four-cornered rectangle.
sf::ConvexShape roundedRect(sf::Vector2f size, float cornerRadius, const sf::Color& fillColor,
                            float outlineThickness = 0.f, const sf::Color& outlineColor = sf::Color());

// A regular polygon centred on (0, 0) with its corners at radius, the first one pointing
// right and the others following at equal angles.
sf::ConvexShape polygon(std::size_t nbPoints, float radius, const sf::Color& fillColor, float outlineThickness = 0.f,
                        const sf::Color& outlineColor = sf::Color());

}  // namespace Shapes
}  // namespace thor
