#pragma once
// The score of the game's two music loops.

#include "audio/sequencer.hpp"

namespace assetgen::audio {

song themeSong();     // the level's theme, 32 bars
song beepboopSong();  // the menu's loop, 8 bars, also heard under the theme

}  // namespace assetgen::audio
