/*
 * Builds a shape from a corner list of any length, sizing it before the corners are written.
 */
#include "gui/polygon.hpp"

namespace gui {

thor::ConcaveShape filledPolygon(const std::vector<sf::Vector2f>& points, sf::Color fill) {
    thor::ConcaveShape shape;
    shape.setPointCount(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) shape.setPoint(i, points[i]);
    shape.setFillColor(fill);
    return shape;
}

}  // namespace gui
