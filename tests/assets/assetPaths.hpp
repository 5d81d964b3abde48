#pragma once
// Where the build puts the generated pictures and sounds.

#include <string>

namespace korvane::testing {

inline std::string picturePath(const std::string& name) { return std::string(KORVANE_GAME_DIR) + "/img/" + name; }
inline std::string soundPath(const std::string& name) { return std::string(KORVANE_GAME_DIR) + "/sound/" + name; }

}  // namespace korvane::testing
