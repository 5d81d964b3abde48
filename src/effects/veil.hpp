#pragma once
// A black veil of alpha a laid over a picture leaves every pixel at (255 - a) / 255 of its
// light. Blending is linear in the colours drawn, so drawing every layer's colours that much
// darker over a black background gives the same picture (to a level of rounding) without the
// veil's own pass over every pixel of the window, which on a software renderer costs as much as
// a whole layer.

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

namespace korvane {

// The colour as it shows under a black veil of the given alpha; its own alpha is kept.
inline sf::Color underVeil(sf::Color colour, sf::Uint8 veilAlpha) {
    const int light = 255 - veilAlpha;
    const auto dim = [light](sf::Uint8 channel) { return static_cast<sf::Uint8>((channel * light + 127) / 255); };
    return {dim(colour.r), dim(colour.g), dim(colour.b), colour.a};
}

// Copies of a sprite or a text in the colours they show under the veil.
inline sf::Sprite underVeil(sf::Sprite sprite, sf::Uint8 veilAlpha) {
    sprite.setColor(underVeil(sprite.getColor(), veilAlpha));
    return sprite;
}

inline sf::Text underVeil(sf::Text text, sf::Uint8 veilAlpha) {
    text.setFillColor(underVeil(text.getFillColor(), veilAlpha));
    text.setOutlineColor(underVeil(text.getOutlineColor(), veilAlpha));
    return text;
}

}  // namespace korvane
