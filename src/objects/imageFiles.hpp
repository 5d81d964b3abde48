#pragma once
// Picture files as textures. Objects that show the same picture share one texture: a formation
// of forty ships of four kinds holds four textures, not forty, and a shot fired in the middle of
// a fight finds its pictures already on the renderer's side instead of uploading them again. A
// file that changes on disk is loaded afresh; a missing file fails (and is reported by the
// multimedia library) at every call, exactly as a direct load would.

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <memory>
#include <string>

namespace korvane {

// Loads a picture into a texture owned by the caller. Returns false when the file cannot be
// read or decoded; the texture is then left empty.
bool loadTexture(sf::Texture& texture, const std::string& path);

// The one texture of a picture file that every object showing it shares; it stays loaded for
// the rest of the run. Null when the file cannot be read or decoded.
std::shared_ptr<const sf::Texture> sharedTexture(const std::string& path);

// Puts a texture on a sprite, unless it is empty because its picture could not be loaded: an
// SFML sprite with no texture draws nothing, while one with an empty texture draws a white box
// as soon as an animation gives it a rectangle.
void showTexture(sf::Sprite& sprite, const sf::Texture& texture, bool resetRect = false);

}  // namespace korvane
