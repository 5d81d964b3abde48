#include "thor/Shapes/Triangulation.hpp"

#include <cmath>
#include <cstddef>

namespace thor {

namespace {

// Twice the signed area of (a, b, c); positive when they turn like positive-area outlines.
double turn(sf::Vector2f a, sf::Vector2f b, sf::Vector2f c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

double twiceSignedArea(const std::vector<sf::Vector2f>& outline) {
    double sum = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const sf::Vector2f& a = outline[i];
        const sf::Vector2f& b = outline[(i + 1) % outline.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

// Whether the corner at b is too flat to form a triangle: its two sides are collinear within
// a tolerance relative to their lengths (so the test does not depend on the polygon's size).
bool isFlat(sf::Vector2f a, sf::Vector2f b, sf::Vector2f c) {
    const double ab = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    const double bc = std::hypot(static_cast<double>(c.x) - b.x, static_cast<double>(c.y) - b.y);
    return std::abs(turn(a, b, c)) <= 1e-9 * ab * bc + 1e-12;
}

// Whether p lies inside or on the triangle (a, b, c), which turns the `orientation` way.
bool touchesTriangle(sf::Vector2f p, sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, double orientation) {
    return turn(a, b, p) * orientation >= 0.0 && turn(b, c, p) * orientation >= 0.0 &&
           turn(c, a, p) * orientation >= 0.0;
}

}  // namespace

std::vector<sf::Vector2f> triangulateSimplePolygon(const std::vector<sf::Vector2f>& outline) {
    std::vector<sf::Vector2f> triangles;
    const double orientation = twiceSignedArea(outline) >= 0.0 ? 1.0 : -1.0;

    // The corners still to clip, as indices into `outline`.
    std::vector<std::size_t> remaining;
    remaining.reserve(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (remaining.empty() || outline[remaining.back()] != outline[i]) remaining.push_back(i);
    }
    while (remaining.size() > 1 && outline[remaining.front()] == outline[remaining.back()]) remaining.pop_back();
    if (remaining.size() < 3) return triangles;
    triangles.reserve(3 * (remaining.size() - 2));

    auto point = [&](std::size_t k) { return outline[remaining[k % remaining.size()]]; };

    std::size_t tries = 0;  // corners looked at since the last clip
    std::size_t k = 0;
    while (remaining.size() >= 3) {
        const std::size_t count = remaining.size();
        k %= count;
        const sf::Vector2f a = point(k + count - 1);
        const sf::Vector2f b = point(k);
        const sf::Vector2f c = point(k + 1);

        const bool convex = turn(a, b, c) * orientation > 0.0;
        bool clip = false;
        bool emit = false;
        if (isFlat(a, b, c)) {
            clip = true;  // a straight corner (or a zero-width spike) covers no area
        } else if (convex) {
            // A convex corner is an ear when no other corner lies in its triangle.
            bool blocked = false;
            for (std::size_t j = 0; j < count && !blocked; ++j) {
                const sf::Vector2f p = outline[remaining[j]];
                if (p == a || p == b || p == c) continue;
                blocked = touchesTriangle(p, a, b, c, orientation);
            }
            clip = emit = !blocked;
        }
        // A self-crossing outline may have no ear left: after a round without one, clip the
        // next convex corner anyway (any corner after a second round) so the loop ends.
        if (!clip && (tries >= 2 * count || (tries >= count && convex))) clip = emit = true;

        if (clip) {
            if (emit) {
                triangles.push_back(a);
                triangles.push_back(b);
                triangles.push_back(c);
            }
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
            if (k > 0) --k;  // the corner before may have become an ear
            tries = 0;
        } else {
            ++k;
            ++tries;
        }
    }
    return triangles;
}

}  // namespace thor
