#pragma once
// The scrolling space background: thousands of small stars, a few blue glows and, in the
// busiest mode, one big coloured planet, all drifting down and coming back in at the top.

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/System/Time.hpp>

#include <vector>

namespace korvane {

// One star: a circle of the default 30 points, scaled alike in both directions, with no
// outline. Kept as its few numbers rather than as a full circle shape (thousands of those
// would hold two vertex arrays each); it answers the same questions and draws as that circle.
class star : public sf::Drawable {
public:
    star(float radius, float scale, sf::Color fill) : m_radius(radius), m_scale(scale), m_fill(fill) {}

    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    sf::Vector2f getScale() const { return {m_scale, m_scale}; }
    const sf::Vector2f& getPosition() const { return m_position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    void setPosition(sf::Vector2f position) { m_position = position; }
    void move(float dx, float dy) { m_position = {m_position.x + dx, m_position.y + dy}; }
    const sf::Color& getFillColor() const { return m_fill; }
    void setFillColor(sf::Color fill) { m_fill = fill; }
    sf::FloatRect getGlobalBounds() const { return shape().getGlobalBounds(); }

    // The circle this star stands for.
    sf::CircleShape shape() const;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    sf::Vector2f m_position;
    float m_radius;
    float m_scale;
    sf::Color m_fill;
};

class starfield : public sf::Drawable {
public:
    // Mode 0 (or anything but 1 and 2): small stars only; 1 adds the blue glows; 2 adds the
    // big star as well. The layout is the same on every run for the same size, mode and scale.
    starfield(sf::RenderTarget& window, int mode, const float& scale);

    // One fixed step: stars fall by their own speed; those far below the window come back
    // above it. The window's current size decides where that happens.
    void update(sf::RenderTarget& window, sf::Time step);

    const std::vector<star>& stars() const { return m_stars; }

    // Draws the stars as they show through a translucent colour laid over the window
    // (effects/overlay.hpp); a transparent one, the start, draws them as they are.
    void setOverlay(sf::Color overlay) { m_overlay = overlay; }
    // Tests place single stars where an edge case happens.
    std::vector<star>& stars() { return m_stars; }

protected:
    // Small stars first, then the glows, then the big star on top.
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // Appends one textured quad per star of this radius that can show inside `visible`, in
    // list order.
    void batchStars(float radius, const sf::FloatRect& visible, std::vector<sf::Vertex>& quads) const;

    std::vector<star> m_stars;
    float m_scale;
    sf::Color m_overlay = sf::Color::Transparent;

    // Thousands of single draws are far too slow on a software renderer, so the small stars
    // and the glows go out as one batch each: quads textured with a round, soft-edged disc
    // that looks like the circle they stand for.
    sf::Texture m_disc;
    mutable std::vector<sf::Vertex> m_quads;
};

}  // namespace korvane
