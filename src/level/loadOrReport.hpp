#pragma once
// Loading one of the level's files: a file that cannot be read is reported, and the level
// plays on without it.

#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "language/translation.hpp"

#include <SFML/Graphics/Font.hpp>

#include <string>

namespace korvane {

template <class Resource>
void loadOrReport(Resource& resource, const assets::assetFile& file) {
    if (!resource.loadFromFile(file.path)) reportError(std::string("Could not load ") + file.name);
}

// A font is the one the player's language draws with (the game's own unless its catalog names
// another); a missing one is reported under the game's own name.
inline void loadOrReport(sf::Font& font, const assets::assetFile& file) {
    if (!font.loadFromFile(fontPath(file))) reportError(std::string("Could not load ") + file.name);
}

}  // namespace korvane
