#pragma once
// Loading one of the level's files: a file that cannot be read is reported, and the level
// plays on without it.

#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"

#include <string>

namespace korvane {

template <class Resource>
void loadOrReport(Resource& resource, const assets::assetFile& file) {
    if (!resource.loadFromFile(file.path)) reportError(std::string("Could not load ") + file.name);
}

}  // namespace korvane
