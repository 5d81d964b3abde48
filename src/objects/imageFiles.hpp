#pragma once
// Loads a picture file into a texture owned by the caller.

#include <SFML/Graphics/Texture.hpp>

#include <string>

namespace korvane {

// Returns false when the file cannot be read or decoded; the texture is then left empty.
bool loadTexture(sf::Texture& texture, const std::string& path);

}  // namespace korvane
