#pragma once
// The game's sound effects and jingles (mono).

#include "audio/synth.hpp"

namespace assetgen::audio {

sound shotSound();
sound hitSound();
sound explosionSound();
sound pauseSound();
sound selectSound();
sound mouseTabSound();
sound transitionSound();
sound bossDroneSound();  // a loop
sound winnerJingle();
sound loserJingle();

}  // namespace assetgen::audio
