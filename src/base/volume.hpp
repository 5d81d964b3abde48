#pragma once
// Volumes reach the audio library only through here: a hand-edited settings file may hold 250
// or -5, which must neither blast nor make the library complain.

#include <algorithm>

namespace korvane {

inline float audibleVolume(float volume) { return std::clamp(volume, 0.0f, 100.0f); }

}  // namespace korvane
