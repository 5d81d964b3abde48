#pragma once
// The names of every file the game loads from its run folder (listed in assetFiles.def).

#include <array>

namespace korvane::assets {

struct assetFile {
    const char* folder;  // "img", "sound" or "fonts"
    const char* name;    // the file name in that folder
    const char* path;    // folder/name, relative to the run folder
};

#define KORVANE_PICTURE(id, file) inline constexpr assetFile id{"img", file, "img/" file};
#define KORVANE_SOUND(id, file) inline constexpr assetFile id{"sound", file, "sound/" file};
#define KORVANE_FONT(id, file) inline constexpr assetFile id{"fonts", file, "fonts/" file};
#include "base/assetFiles.def"
#undef KORVANE_PICTURE
#undef KORVANE_SOUND
#undef KORVANE_FONT

// All of them, in the order of the list.
#define KORVANE_PICTURE(id, file) id,
#define KORVANE_SOUND(id, file) id,
#define KORVANE_FONT(id, file) id,
inline constexpr std::array kAllFiles{
#include "base/assetFiles.def"
};
#undef KORVANE_PICTURE
#undef KORVANE_SOUND
#undef KORVANE_FONT

}  // namespace korvane::assets
