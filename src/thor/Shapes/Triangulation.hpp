#pragma once
// Splits a simple polygon (convex or concave, either winding) into triangles.

#include <SFML/System/Vector2.hpp>

#include <vector>

namespace thor {

// Ear clipping. Returns the triangles' corners, three per triangle, each triangle in the
// polygon's own winding. Repeated and collinear points add no triangle. A self-crossing
// outline still ends with triangles, though they may not cover it exactly.
std::vector<sf::Vector2f> triangulateSimplePolygon(const std::vector<sf::Vector2f>& outline);

}  // namespace thor
