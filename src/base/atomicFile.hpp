#pragma once
// Writing a file so that a reader finds either the old file or the new one, never a part.

#include <filesystem>
#include <optional>
#include <string>

namespace korvane {

// Replaces the file at `path` with `contents`: they go into a temporary file beside it (the
// path with ".tmp" added), which is then renamed over the old one; the folder is created if it
// is missing. On failure the old file is left as it was, the temporary one is removed, and the
// result is the reason ("No such file or directory"); nullopt when the file was replaced.
std::optional<std::string> replaceFileAtomically(const std::filesystem::path& path, const std::string& contents);

// Moves a damaged file out of the way, for the player to look at: to `path` with ".bad" added,
// or ".bad.2" and on up to ".bad.99" when that is taken. The new name, or nullopt when none was
// free or the file could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path);

}  // namespace korvane
