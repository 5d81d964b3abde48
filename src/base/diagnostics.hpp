#pragma once
// Console lines for players and scripts: missing assets, loaded settings.

#include <string>

namespace korvane {

// One line on the standard error stream, then a flush ("Could not load shot.wav").
void reportError(const std::string& line);
// One line on the standard output stream, then a flush.
void reportInfo(const std::string& line);

}  // namespace korvane
