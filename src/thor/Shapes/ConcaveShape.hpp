#pragma once
// A filled polygon that may be concave, with an optional outline.

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Shape.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <vector>

namespace thor {

class ConcaveShape : public sf::Drawable, public sf::Transformable {
public:
    ConcaveShape();
    // Takes over the shape's points, colours, outline thickness and transform.
    explicit ConcaveShape(const sf::Shape& shape);

    // New points start at (0, 0).
    void setPointCount(std::size_t count);
    std::size_t getPointCount() const;
    void setPoint(std::size_t index, sf::Vector2f position);
    sf::Vector2f getPoint(std::size_t index) const;

    void setFillColor(const sf::Color& color);
    sf::Color getFillColor() const;
    void setOutlineColor(const sf::Color& color);
    sf::Color getOutlineColor() const;
    // The outline is drawn outside the polygon's edges.
    void setOutlineThickness(float thickness);
    float getOutlineThickness() const;

    // Bounds of the points and the outline, before and after the transform.
    sf::FloatRect getLocalBounds() const;
    sf::FloatRect getGlobalBounds() const;

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    // The triangles and the outline are built on demand and kept until the points, the
    // thickness or the colours change.
    void ensureGeometry() const;
    void ensureColors() const;
    void buildFill() const;
    void buildOutline() const;

    std::vector<sf::Vector2f> m_points;
    sf::Color m_fillColor = sf::Color::White;
    sf::Color m_outlineColor = sf::Color::White;
    float m_outlineThickness = 0.f;

    mutable sf::VertexArray m_fillVertices{sf::Triangles};
    mutable sf::VertexArray m_outlineVertices{sf::TriangleStrip};
    mutable sf::FloatRect m_bounds;
    mutable bool m_geometryChanged = true;
    mutable bool m_colorsChanged = true;
};

}  // namespace thor
