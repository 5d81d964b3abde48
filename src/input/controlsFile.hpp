#pragma once
// The player's controls, kept between runs in a small file of their own beside the settings,
// data/controls. Only what differs from the defaults is written, one binding a line:
//
//     korvane controls 1
//     fire hold
//     introductions skippable
//     loops on
//     keys fire Space LControl
//     keys up none W
//     button fire 2
//     end
//
// The first line names the format and its version; `fire` is `tap` or `hold`; `introductions`
// is `skippable` or `full`; `loops` is `off` (the victory after the boss) or `on` (the next
// loop). A `keys` line gives an action's two keys by the names the
// multimedia library gives them (keyNames), `none` for an empty place, the second one left out
// when empty; a `button` line its pad button's number, or `none`. Each action has at most one
// line of each; `end` closes the file.
//
// The reader forgives what a hand-edited file is likely to have: lines ended by CR LF, no line
// break after `end`, key names in any case, the lines between the first and `end` in any order,
// and any of them left out (what is not said is the default).

#include "input/controlSettings.hpp"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace korvane {

inline const std::string kControlsPath = "data/controls";

struct controlsReading {
    controlSettings controls;            // the defaults when there is a problem
    std::optional<std::string> problem;  // what is wrong, in a few words ("line 4: not a key")
    bool newerVersion = false;           // the problem is a file written by a newer version of the game

    // Why the defaults stand in for the file, if they do.
    controlsFileFault fault() const {
        if (!problem) return controlsFileFault::none;
        return newerVersion ? controlsFileFault::newer : controlsFileFault::damaged;
    }
};

// Reads the file's text: at most a couple of kilobytes are looked at, each byte once.
controlsReading readControls(std::istream& stream);
std::string writeControls(const controlSettings& controls);

// Reads the file at `path`; a missing file is the defaults and no problem.
controlsReading loadControls(const std::filesystem::path& path);
// Replaces the file atomically; the reason when it could not be written.
std::optional<std::string> saveControls(const controlSettings& controls, const std::filesystem::path& path);

// The controls the game starts with: the file's. A damaged file is reported in one line on
// `err`, set aside (atomicFile's setAside) for the player to look at, and the game plays with
// the defaults (the reading's controls), writing nothing until the player changes something.
controlsReading rememberedControls(const std::filesystem::path& path, std::ostream& err);

}  // namespace korvane
