#pragma once
// Loads a picture file into a texture owned by the caller. Decoded pictures are kept in memory
// for the life of the process, so a projectile or an enemy built in the middle of a fight
// uploads its pictures without reading and decoding the files again. A file that changes on
// disk is decoded afresh; a missing file fails (and is reported by the multimedia library) at
// every call, exactly as a direct load would.

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

namespace korvane {

// Returns false when the file cannot be read or decoded; the texture is then left empty.
bool loadTexture(sf::Texture& texture, const std::string& path);

// Puts a texture on a sprite, unless it is empty because its picture could not be loaded: an
// SFML sprite with no texture draws nothing, while one with an empty texture draws a white box
// as soon as an animation gives it a rectangle.
void showTexture(sf::Sprite& sprite, const sf::Texture& texture, bool resetRect = false);

}  // namespace korvane
