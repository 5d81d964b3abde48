#include "effects/hexgrid.hpp"

#include "effects/overlay.hpp"
#include "thor/Shapes/Shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvane {

namespace {

constexpr int kLeastColumns = 12;
constexpr int kLeastRows = 12;

// Even columns only set the fill, so they keep whatever outline the cell before had.
struct hexScheme {
    sf::Color evenColumnFill[2];  // by row parity
    sf::Color oddColumnOutline[2];
    sf::Color oddColumnFill[2];
};

const std::array<hexScheme, 4> kSchemes{{
    // 0: white
    {{{255, 255, 255, 100}, {255, 255, 255, 100}},
     {{255, 255, 255, 200}, {255, 255, 255, 200}},
     {{255, 255, 255, 100}, {255, 255, 255, 100}}},
    // 1: the menu's green and cyan, with orange and white in between
    {{{0, 255, 0, 100}, {0, 255, 255, 100}},
     {{200, 20, 0, 255}, {200, 200, 200, 255}},
     {{255, 55, 0, 100}, {255, 255, 255, 100}}},
    // 2: green
    {{{0, 255, 0, 100}, {0, 255, 0, 100}}, {{0, 200, 0, 200}, {0, 200, 0, 200}}, {{0, 255, 0, 100}, {0, 255, 0, 100}}},
    // 3: cyan
    {{{0, 255, 255, 100}, {0, 255, 255, 100}},
     {{0, 200, 200, 200}, {0, 200, 200, 200}},
     {{0, 255, 255, 100}, {0, 255, 255, 100}}},
}};

sf::Vector2f unit(sf::Vector2f v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.f ? v / length : v;
}

// The outward normal of the edge from a to b, for a convex polygon around centre.
sf::Vector2f outwardNormal(sf::Vector2f a, sf::Vector2f b, sf::Vector2f centre) {
    sf::Vector2f normal = unit(sf::Vector2f(a.y - b.y, b.x - a.x));
    const sf::Vector2f away = a - centre;
    if (normal.x * away.x + normal.y * away.y < 0.f) normal = -normal;
    return normal;
}

// Appends a convex shape's fill fan and mitred outline as plain triangles, in window
// coordinates: exactly what drawing the shape itself covers.
void appendShape(const sf::ConvexShape& shape, sf::Color overlay, std::vector<sf::Vertex>& triangles) {
    const std::size_t count = shape.getPointCount();
    if (count < 3) return;
    const sf::Transform& transform = shape.getTransform();
    const float thickness = shape.getOutlineThickness();
    // The fan's hub is the centre of the points' own box (the local bounds include the outline).
    sf::Vector2f low = shape.getPoint(0);
    sf::Vector2f high = low;
    for (std::size_t i = 1; i < count; ++i) {
        const sf::Vector2f p = shape.getPoint(i);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const sf::Vector2f centre = (low + high) / 2.f;
    const sf::Color fill = throughOverlay(shape.getFillColor(), overlay);
    const sf::Color outline = throughOverlay(shape.getOutlineColor(), overlay);

    const auto point = [&](std::size_t i) { return shape.getPoint(i % count); };
    const sf::Vector2f hub = transform.transformPoint(centre);
    for (std::size_t i = 0; i < count; ++i) {
        triangles.emplace_back(hub, fill);
        triangles.emplace_back(transform.transformPoint(point(i)), fill);
        triangles.emplace_back(transform.transformPoint(point(i + 1)), fill);
    }
    if (thickness == 0.f) return;

    const auto outer = [&](std::size_t i) {
        const sf::Vector2f here = point(i);
        const sf::Vector2f before = point(i + count - 1);
        const sf::Vector2f after = point(i + 1);
        const sf::Vector2f n1 = outwardNormal(before, here, centre);
        const sf::Vector2f n2 = outwardNormal(here, after, centre);
        const float join = 1.f + n1.x * n2.x + n1.y * n2.y;
        return here + (n1 + n2) / join * thickness;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const sf::Vector2f innerA = transform.transformPoint(point(i));
        const sf::Vector2f outerA = transform.transformPoint(outer(i));
        const sf::Vector2f innerB = transform.transformPoint(point(i + 1));
        const sf::Vector2f outerB = transform.transformPoint(outer(i + 1));
        for (const sf::Vector2f& corner : {innerA, outerA, innerB, outerA, innerB, outerB})
            triangles.emplace_back(corner, outline);
    }
}

}  // namespace

hexgrid::hexgrid(sf::RenderTarget& /*window*/, int type, const screenScale& screen)
    : m_type(type),
      m_prototype(thor::Shapes::polygon(6, 50.f, sf::Color(255, 0, 0, 100), 2.f, sf::Color(100, 0, 0, 100))),
      m_scale(screen.width()) {
    const float scale = m_scale;
    m_prototype.setScale(scale, scale);
    const sf::FloatRect size = m_prototype.getGlobalBounds();
    // The origin is a local point, half the unscaled cell: the cells end up up and to the left
    // of their positions by half a cell on the screen.
    m_prototype.setOrigin(0.5f * size.width / scale, 0.5f * size.height / scale);

    // Enough columns and rows that the last cells reach past the screen's right and lower
    // edges (the cells sit `shift` up and to the left of their places, odd columns half a
    // cell higher still).
    const sf::Vector2f shift(0.5f * size.width, 0.5f * size.height);
    const sf::Vector2f area = screen.size();
    const int columns =
        std::max(kLeastColumns, static_cast<int>(std::ceil((area.x + shift.x - size.width) / (0.8f * size.width))) + 1);
    m_rows =
        std::max(kLeastRows, static_cast<int>(std::ceil((area.y + shift.y - size.height) / (1.1f * size.height))) + 2);

    const hexScheme* scheme = type >= 0 && type < static_cast<int>(kSchemes.size()) ? &kSchemes[type] : nullptr;
    m_hexagons.reserve(columns * m_rows);
    for (int column = 0; column < columns; ++column) {
        const bool oddColumn = column % 2 == 1;
        for (int row = 0; row < m_rows; ++row) {
            const sf::FloatRect bounds = m_prototype.getGlobalBounds();
            const float lift = oddColumn ? 0.5f * bounds.height : 0.f;
            m_prototype.setPosition(0.8f * bounds.width * column, 1.1f * bounds.height * row - lift);
            if (scheme) {
                const int parity = row % 2;
                if (oddColumn) {
                    m_prototype.setOutlineColor(scheme->oddColumnOutline[parity]);
                    m_prototype.setFillColor(scheme->oddColumnFill[parity]);
                } else {
                    m_prototype.setFillColor(scheme->evenColumnFill[parity]);
                }
            }
            m_hexagons.push_back(m_prototype);
        }
    }

    buildTriangles();
}

void hexgrid::buildTriangles() {
    m_triangles.clear();
    m_triangles.reserve(m_hexagons.size() * 6 * 9);
    for (const sf::ConvexShape& hexagon : m_hexagons) appendShape(hexagon, m_overlay, m_triangles);
}

void hexgrid::setOverlay(sf::Color overlay) {
    if (overlay == m_overlay) return;
    m_overlay = overlay;
    buildTriangles();
}

void hexgrid::update(sf::RenderTarget& /*window*/, sf::Time /*step*/) {}

void hexgrid::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.texture = nullptr;
    target.draw(m_triangles.data(), m_triangles.size(), sf::Triangles, states);
}

}  // namespace korvane
