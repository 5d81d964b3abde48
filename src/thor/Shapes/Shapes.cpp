#include "thor/Shapes/Shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace thor {
namespace Shapes {

namespace {

// Segments per rounded corner: smooth at the sizes the widgets use, few points to draw.
constexpr int kCornerSegments = 8;
constexpr float kPi = 3.14159265358979f;

sf::ConvexShape finish(const std::vector<sf::Vector2f>& points, const sf::Color& fillColor, float outlineThickness,
                       const sf::Color& outlineColor) {
    sf::ConvexShape shape(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) shape.setPoint(i, points[i]);
    shape.setFillColor(fillColor);
    shape.setOutlineThickness(outlineThickness);
    shape.setOutlineColor(outlineColor);
    return shape;
}

}  // namespace

sf::ConvexShape roundedRect(sf::Vector2f size, float cornerRadius, const sf::Color& fillColor, float outlineThickness,
                            const sf::Color& outlineColor) {
    const float radius = std::clamp(cornerRadius, 0.f, std::min(size.x, size.y) / 2.f);
    std::vector<sf::Vector2f> points;
    if (radius <= 0.f) {
        points = {{0.f, 0.f}, {size.x, 0.f}, {size.x, size.y}, {0.f, size.y}};
        return finish(points, fillColor, outlineThickness, outlineColor);
    }

    // A quarter circle of unit radius from (1, 0) to (0, 1), with exact end points so the
    // straight edges lie exactly on the rectangle's sides.
    std::array<sf::Vector2f, kCornerSegments + 1> arc;
    for (int i = 0; i <= kCornerSegments; ++i) {
        const float angle = kPi / 2.f * static_cast<float>(i) / kCornerSegments;
        arc[i] = {std::cos(angle), std::sin(angle)};
    }
    arc.front() = {1.f, 0.f};
    arc.back() = {0.f, 1.f};

    // Clockwise on screen, starting with the top-right corner. Each corner point is measured
    // from the rectangle's own corner, so the arc ends land exactly on the sides.
    struct corner {
        sf::Vector2f anchor;  // the rectangle's corner
        sf::Vector2f inward;  // +1 or -1 per axis, pointing into the rectangle
        bool xFromSine;       // the x offset follows the arc's sine (else its cosine)
    };
    const std::array<corner, 4> corners = {{
        {{size.x, 0.f}, {-1.f, 1.f}, true},
        {{size.x, size.y}, {-1.f, -1.f}, false},
        {{0.f, size.y}, {1.f, -1.f}, true},
        {{0.f, 0.f}, {1.f, 1.f}, false},
    }};
    for (const corner& bend : corners) {
        for (const sf::Vector2f& unit : arc) {
            const float alongX = bend.xFromSine ? unit.y : unit.x;
            const float alongY = bend.xFromSine ? unit.x : unit.y;
            const sf::Vector2f point(bend.anchor.x + bend.inward.x * radius * (1.f - alongX),
                                     bend.anchor.y + bend.inward.y * radius * (1.f - alongY));
            // Sides of zero length (radius at half the size) would repeat a point.
            if (points.empty() || points.back() != point) points.push_back(point);
        }
    }
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    return finish(points, fillColor, outlineThickness, outlineColor);
}

sf::ConvexShape polygon(std::size_t nbPoints, float radius, const sf::Color& fillColor, float outlineThickness,
                        const sf::Color& outlineColor) {
    std::vector<sf::Vector2f> points;
    points.reserve(nbPoints);
    for (std::size_t i = 0; i < nbPoints; ++i) {
        const float angle = 2.f * kPi * static_cast<float>(i) / static_cast<float>(nbPoints);
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return finish(points, fillColor, outlineThickness, outlineColor);
}

}  // namespace Shapes
}  // namespace thor
