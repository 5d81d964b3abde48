#pragma once
// A small tracker: songs are parts, parts are bars of sixteen steps written as text.
//
// A melodic bar is sixteen tokens: a note name ("A4", "C#5") starts a note, "-" holds the note
// before it, "." is silence. A drum bar uses K (kick), S (snare), H (closed hat), O (open hat),
// T (tom) and ".". A part's arrangement names one pattern per bar, or "_" for a silent bar.

#include "audio/instruments.hpp"

#include <map>
#include <string>
#include <vector>

namespace assetgen::audio {

struct part {
    instrument voice;
    float pan = 0.f;  // -1 left .. +1 right
    bool drums = false;
    float drumVolume = 0.5f;
    float echoSend = 0.f;  // how much of the part goes through the song's echo
    std::map<std::string, std::string> patterns;
    std::string arrangement;  // pattern names separated by spaces, one per bar
};

struct song {
    float beatsPerMinute = 120.f;
    int bars = 0;
    std::vector<part> parts;
    float echoDelay = 0.f, echoFeedback = 0.f;  // the echo the parts send into
};

// Renders the song as a stereo loop: tails of the last bar continue into the first, so the
// end joins the start without a seam.
sound renderLoop(const song& music);

}  // namespace assetgen::audio
