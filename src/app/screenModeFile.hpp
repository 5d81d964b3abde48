#pragma once
// The screen mode the player last chose (fullscreen or a window, and the window's size), kept
// between runs in a small file of its own beside the settings, data/screen-mode:
//
//     korvane screen mode 1
//     mode window
//     window 1280 720
//     end
//
// The first line names the format and its version; `mode` is `fullscreen` or `window`; `window`
// gives the size of the window, kept while fullscreen too for the next change; `end` closes it.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace korvane {

// The window a change to windowed mode opens when none was kept, and the smallest one.
inline constexpr unsigned kDefaultWindowWidth = 1280;
inline constexpr unsigned kDefaultWindowHeight = 720;
inline constexpr unsigned kSmallestWindowWidth = 640;
inline constexpr unsigned kSmallestWindowHeight = 480;
// No side of a kept window is larger (a bound on what the file may ask for).
inline constexpr unsigned kLargestWindowSide = 16384;

struct screenMode {
    bool fullscreen = true;
    unsigned windowWidth = kDefaultWindowWidth;
    unsigned windowHeight = kDefaultWindowHeight;

    bool operator==(const screenMode& other) const {
        return fullscreen == other.fullscreen && windowWidth == other.windowWidth && windowHeight == other.windowHeight;
    }
};

inline const std::string kScreenModePath = "data/screen-mode";

struct screenModeReading {
    screenMode mode;                     // the default when there is a problem
    std::optional<std::string> problem;  // what is wrong, in a few words ("line 2: not a mode")
};

// Reads the file's text: at most a few hundred bytes are looked at, each once.
screenModeReading readScreenMode(std::istream& stream);
std::string writeScreenMode(const screenMode& mode);

// Reads the file at `path`; a missing file is the default mode and no problem.
screenModeReading loadScreenMode(const std::filesystem::path& path);
// Replaces the file atomically; the reason when it could not be written.
std::optional<std::string> saveScreenMode(const screenMode& mode, const std::filesystem::path& path);

// The mode the game starts in: the file's. A damaged file is reported in one line on `err` and
// replaced by the default (fullscreen).
screenMode rememberedScreenMode(const std::filesystem::path& path, std::ostream& err);

}  // namespace korvane
