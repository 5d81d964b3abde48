#include "objects/imageFiles.hpp"

namespace korvane {

bool loadTexture(sf::Texture& texture, const std::string& path) { return texture.loadFromFile(path); }

}  // namespace korvane
