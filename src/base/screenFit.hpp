#pragma once
// Content of one size shown whole, centred and undistorted in a rectangle of another: the
// window a screen was laid out for after the player resized it or changed the screen mode
// (black bands where the shapes differ), or a play field of one shape inside a screen of
// another. Pure functions of sizes, tested without a window, and the view that does it.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

namespace korvane {

// The largest rectangle of `shape`'s proportions inside `area`, centred in it. An empty shape
// or area gives the area itself.
sf::FloatRect fitInside(sf::Vector2f shape, sf::FloatRect area);

// A view of content laid out at (0, 0) to `content`, shown in `area` (in pixels) of a target of
// `targetSize`, as large as fits and centred: the rest of the target is left undrawn.
sf::View fittedView(sf::Vector2f content, sf::Vector2u targetSize, sf::FloatRect area);
// The same in the whole target. Content of the target's own size gives its default view.
sf::View fittedView(sf::Vector2f content, sf::Vector2u targetSize);

// The point of the content a pixel of the target shows through `view` (the pointer's place on a
// letterboxed screen). With the target's default view, the pixel itself.
sf::Vector2f contentPoint(sf::Vector2i pixel, const sf::View& view, sf::Vector2u targetSize);

// The size a screen is drawn at on `target`: its view's, which the frame loop keeps at the size
// the screen was laid out for however the window changes under it.
sf::Vector2u drawnSize(const sf::RenderTarget& target);

}  // namespace korvane
