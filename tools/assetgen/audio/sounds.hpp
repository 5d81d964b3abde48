#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Writes every sound and music file of the game into `folder`; `espeak` is the speech
// program used for the boss's voice.
bool writeSounds(const std::filesystem::path& folder, const std::string& espeak);

}  // namespace assetgen
