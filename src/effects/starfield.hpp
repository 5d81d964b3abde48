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

class starfield : public sf::Drawable {
public:
    // Mode 0 (or anything but 1 and 2): small stars only; 1 adds the blue glows; 2 adds the
    // big star as well. The layout is the same on every run for the same size, mode and scale.
    starfield(sf::RenderTarget& window, int mode, const float& scale);

    // One fixed step: stars fall by their own speed; those far below the window come back
    // above it. The window's current size decides where that happens.
    void update(sf::RenderTarget& window, sf::Time step);

    const std::vector<sf::CircleShape>& stars() const { return m_stars; }
    // Tests place single stars where an edge case happens.
    std::vector<sf::CircleShape>& stars() { return m_stars; }

protected:
    // Small stars first, then the glows, then the big star on top.
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // Appends one textured quad per star of this radius that can show inside `visible`, in
    // list order.
    void batchStars(float radius, const sf::FloatRect& visible, std::vector<sf::Vertex>& quads) const;

    std::vector<sf::CircleShape> m_stars;
    float m_scale;

    // Thousands of single draws are far too slow on a software renderer, so the small stars
    // and the glows go out as one batch each: quads textured with a round, soft-edged disc
    // that looks like the circle they stand for.
    sf::Texture m_disc;
    mutable std::vector<sf::Vertex> m_quads;
};

}  // namespace korvane
