#pragma once
// Loads a picture file into a texture owned by the caller. Decoded pictures are kept in memory
// for the life of the process, so a projectile or an enemy built in the middle of a fight
// uploads its pictures without reading and decoding the files again. A file that changes on
// disk is decoded afresh; a missing file fails (and is reported by the multimedia library) at
// every call, exactly as a direct load would.

#include <SFML/Graphics/Texture.hpp>

#include <string>

namespace korvane {

// Returns false when the file cannot be read or decoded; the texture is then left empty.
bool loadTexture(sf::Texture& texture, const std::string& path);

}  // namespace korvane
