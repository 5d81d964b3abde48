#pragma once
// A translucent colour laid over a whole picture (the menu's black veil, the options screen's
// orange backdrop) turns every pixel p into o·a + p·(1 - a). That map is affine, and alpha
// blending mixes two colours with weights that add up to one, so the map passes through every
// layer drawn under the overlay: clearing to the background's colour seen through the overlay
// and drawing each layer in the colours it shows through the overlay gives the same picture, to
// a level of rounding, without the overlay's own pass over every pixel of the window (which on
// a software renderer costs as much as a whole layer).

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

namespace korvane {

// A colour as it shows through the overlay; its own alpha (its weight in the blend) is kept.
inline sf::Color throughOverlay(sf::Color colour, sf::Color overlay) {
    const int a = overlay.a;
    const auto mix = [a](sf::Uint8 channel, sf::Uint8 over) {
        return static_cast<sf::Uint8>((channel * (255 - a) + over * a + 127) / 255);
    };
    return {mix(colour.r, overlay.r), mix(colour.g, overlay.g), mix(colour.b, overlay.b), colour.a};
}

// A copy of a text in the colours it shows through the overlay (its glyphs are white, so its
// colours are all there is to change).
inline sf::Text throughOverlay(sf::Text text, sf::Color overlay) {
    text.setFillColor(throughOverlay(text.getFillColor(), overlay));
    text.setOutlineColor(throughOverlay(text.getOutlineColor(), overlay));
    return text;
}

// A copy of a sprite as it shows under a black veil of this alpha: its picture darkened by its
// colour. (A coloured overlay on a coloured picture is no tint, so there is no such copy.)
inline sf::Sprite underVeil(sf::Sprite sprite, sf::Uint8 alpha) {
    sprite.setColor(throughOverlay(sprite.getColor(), sf::Color(0, 0, 0, alpha)));
    return sprite;
}

}  // namespace korvane
