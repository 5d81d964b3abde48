#pragma once
// The boss's spoken lines, made from espeak-ng's speech.

#include "audio/synth.hpp"

#include <string>

namespace assetgen::audio {

struct voiceSettings {
    std::string espeak = "espeak-ng";  // the program
    std::string voice = "en-us+m3";
};

sound destroyAllHumanoids(const voiceSettings& settings);
sound evilLaugh(const voiceSettings& settings);
sound noooo(const voiceSettings& settings);

}  // namespace assetgen::audio
