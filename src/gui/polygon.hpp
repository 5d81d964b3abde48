#pragma once
// A filled polygon that may be concave: the pause overlay's corners and the info screen's
// panels are built this way.

#include "thor/Shapes/ConcaveShape.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

namespace gui {

// The polygon through `points` in their order, filled with `fill`, at position zero.
thor::ConcaveShape filledPolygon(const std::vector<sf::Vector2f>& points, sf::Color fill);

}  // namespace gui
