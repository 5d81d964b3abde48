/*
 * Setters only store a value and raise a flag; the triangles, the outline strip and the bounds are
 * rebuilt when draw or a bounds query needs them. New points or a new thickness raise the geometry
 * flag, a new colour only the colour flag, so recolouring repaints the existing vertices without
 * triangulating again. Geometry has to be brought up to date before colours, because a rebuild
 * replaces the vertices that carry them.
 */
#include "thor/Shapes/ConcaveShape.hpp"

#include "thor/Shapes/Triangulation.hpp"

#include <algorithm>
#include <cmath>

namespace thor {

namespace {

// How far a sharp corner's outline may reach, in outline thicknesses: spikes of the pause
// corners would otherwise throw long slivers.
constexpr float kMiterLimit = 4.f;

// Turns the edge by a quarter and scales it to length 1: (0, 0) to (10, 0) gives (0, 1). Two equal
// points give (0, 0) instead of a division by zero, which leaves the neighbouring edge alone to
// set the corner's mitre.
sf::Vector2f unitNormal(sf::Vector2f from, sf::Vector2f to) {
    const sf::Vector2f normal(from.y - to.y, to.x - from.x);
    const float length = std::hypot(normal.x, normal.y);
    return length > 0.f ? normal / length : sf::Vector2f();
}

// Grows [low, high] to take in p.
void extend(sf::Vector2f& low, sf::Vector2f& high, sf::Vector2f p) {
    low.x = std::min(low.x, p.x);
    low.y = std::min(low.y, p.y);
    high.x = std::max(high.x, p.x);
    high.y = std::max(high.y, p.y);
}

}  // namespace

ConcaveShape::ConcaveShape() = default;

// Both change flags start out true, so the copied points are triangulated on first use. Later
// changes to the source shape are not followed.
ConcaveShape::ConcaveShape(const sf::Shape& shape)
    : sf::Transformable(shape),
      m_fillColor(shape.getFillColor()),
      m_outlineColor(shape.getOutlineColor()),
      m_outlineThickness(shape.getOutlineThickness()) {
    m_points.reserve(shape.getPointCount());
    for (std::size_t i = 0; i < shape.getPointCount(); ++i) m_points.push_back(shape.getPoint(i));
}

void ConcaveShape::setPointCount(std::size_t count) {
    m_points.resize(count);
    m_geometryChanged = true;
}

std::size_t ConcaveShape::getPointCount() const { return m_points.size(); }

// An index past the end is ignored, so setPointCount has to make room first.
void ConcaveShape::setPoint(std::size_t index, sf::Vector2f position) {
    if (index >= m_points.size()) return;
    m_points[index] = position;
    m_geometryChanged = true;
}

sf::Vector2f ConcaveShape::getPoint(std::size_t index) const {
    return index < m_points.size() ? m_points[index] : sf::Vector2f();
}

void ConcaveShape::setFillColor(const sf::Color& color) {
    m_fillColor = color;
    m_colorsChanged = true;
}

sf::Color ConcaveShape::getFillColor() const { return m_fillColor; }

void ConcaveShape::setOutlineColor(const sf::Color& color) {
    m_outlineColor = color;
    m_colorsChanged = true;
}

sf::Color ConcaveShape::getOutlineColor() const { return m_outlineColor; }

void ConcaveShape::setOutlineThickness(float thickness) {
    m_outlineThickness = thickness;
    m_geometryChanged = true;
}

float ConcaveShape::getOutlineThickness() const { return m_outlineThickness; }

sf::FloatRect ConcaveShape::getLocalBounds() const {
    ensureGeometry();
    return m_bounds;
}

sf::FloatRect ConcaveShape::getGlobalBounds() const { return getTransform().transformRect(getLocalBounds()); }

void ConcaveShape::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    ensureGeometry();
    ensureColors();
    states.transform *= getTransform();
    target.draw(m_fillVertices, states);
    if (m_outlineThickness != 0.f) target.draw(m_outlineVertices, states);
}

void ConcaveShape::ensureGeometry() const {
    if (!m_geometryChanged) return;
    buildFill();
    buildOutline();
    m_bounds = sf::FloatRect();
    if (!m_points.empty()) {
        sf::Vector2f low = m_points.front();
        sf::Vector2f high = low;
        for (const sf::Vector2f& p : m_points) extend(low, high, p);
        // The outline vertices are read here, so buildOutline has to run before the bounds are
        // taken.
        for (std::size_t i = 0; i < m_outlineVertices.getVertexCount(); ++i) {
            extend(low, high, m_outlineVertices[i].position);
        }
        m_bounds = sf::FloatRect(low, high - low);
    }
    m_geometryChanged = false;
    // Vertices added by the rebuild start out white, so the colours have to be applied again even
    // when no colour was set.
    m_colorsChanged = true;
}

void ConcaveShape::ensureColors() const {
    if (!m_colorsChanged) return;
    for (std::size_t i = 0; i < m_fillVertices.getVertexCount(); ++i) m_fillVertices[i].color = m_fillColor;
    for (std::size_t i = 0; i < m_outlineVertices.getVertexCount(); ++i) m_outlineVertices[i].color = m_outlineColor;
    m_colorsChanged = false;
}

void ConcaveShape::buildFill() const {
    const std::vector<sf::Vector2f> corners = triangulateSimplePolygon(m_points);
    m_fillVertices.resize(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) m_fillVertices[i].position = corners[i];
}

// A closed strip from each point to the same point pushed outwards along the mitred normal.
void ConcaveShape::buildOutline() const {
    m_outlineVertices.clear();
    const std::size_t count = m_points.size();
    if (m_outlineThickness == 0.f || count < 2) return;

    // The sign tells the winding: the square (0, 0), (10, 0), (10, 10), (0, 10) sums to 200, and
    // its normals have to be flipped to point out.
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const sf::Vector2f& a = m_points[i];
        const sf::Vector2f& b = m_points[(i + 1) % count];
        twiceArea += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // unitNormal points into an outline of positive signed area and out of a negative one.
    const float outwards = twiceArea > 0.0 ? -1.f : 1.f;

    // One pair of vertices per point plus a closing pair: a square takes 10.
    m_outlineVertices.resize(2 * (count + 1));
    for (std::size_t i = 0; i < count; ++i) {
        const sf::Vector2f& previous = m_points[(i + count - 1) % count];
        const sf::Vector2f& current = m_points[i];
        const sf::Vector2f& next = m_points[(i + 1) % count];
        const sf::Vector2f n1 = unitNormal(previous, current) * outwards;
        const sf::Vector2f n2 = unitNormal(current, next) * outwards;
        // The mitre: along the mean normal, long enough to keep both edges' strips at full width.
        const float cosine = 1.f + n1.x * n2.x + n1.y * n2.y;
        // At a square's corner with normals (-1, 0) and (0, -1) the divisor is 1 and the mitre
        // (-1, -1), so thickness 2 moves the point by (-2, -2). Where the outline doubles back the
        // normals cancel out, and n1 stands in to avoid dividing by nearly zero.
        sf::Vector2f miter = cosine > 1e-6f ? (n1 + n2) / cosine : n1;
        const float reach = std::hypot(miter.x, miter.y);
        // Corners sharper than about 29 degrees exceed the limit and are shortened along the same
        // direction.
        if (reach > kMiterLimit) miter *= kMiterLimit / reach;
        m_outlineVertices[2 * i].position = current;
        m_outlineVertices[2 * i + 1].position = current + miter * m_outlineThickness;
    }
    // The first pair is repeated to close the strip between the last point and the first.
    m_outlineVertices[2 * count] = m_outlineVertices[0];
    m_outlineVertices[2 * count + 1] = m_outlineVertices[1];
}

}  // namespace thor
