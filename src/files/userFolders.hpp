#pragma once
// The folders of the player's own files outside the game's: where a file the player is to find,
// send or keep goes.

#include <filesystem>
#include <functional>

namespace korvane {

// How a variable of the environment is read (std::getenv; a test passes its own).
using environmentReader = std::function<const char*(const char*)>;

// The player's documents folder as the desktop names it (XDG_DOCUMENTS_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs, or ~/.config/user-dirs.dirs), else the download folder
// (XDG_DOWNLOAD_DIR), when it exists; else the home folder; else the working folder. The file is
// read no further than a few kilobytes, each line once.
std::filesystem::path playerFilesFolder(const environmentReader& environment = {});

}  // namespace korvane
