#pragma once
// What the menu, info, victory and defeat screens do with the settings file when they are built:
// read it, echo the three values, and keep a working copy, or fall back to their own defaults.

#include "app/settings.hpp"
#include "app/volume.hpp"

#include <string>

namespace korvane {

struct workingSettings {
    unsigned musicVolume;
    unsigned effectsVolume;
    unsigned difficulty;
};

// Loads `record` from `path`. On success writes its three values to the standard output, one
// per line, and returns them as the working copy; otherwise writes "Could not load options data
// from options.xml" on the standard error stream and returns `fallback`.
workingSettings loadWorkingSettings(opstruct& record, const std::string& path, const workingSettings& fallback);

// A working volume is unsigned, so a negative volume from a hand-edited file has wrapped round;
// read it back as the number in the file, so that it means silence, not full blast.
inline float workingVolume(unsigned volume, float share = 1.f) {
    return audibleVolume(static_cast<float>(static_cast<int>(volume)) * share);
}

}  // namespace korvane
