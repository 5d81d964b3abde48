#pragma once
// Chip instruments: how one note or one drum hit sounds, rendered on its own.

#include "audio/synth.hpp"

namespace assetgen::audio {

struct instrument {
    wave shape = wave::square;
    float duty = 0.5f;
    envelope shape_envelope{};
    float volume = 0.5f;
    float vibratoDepth = 0.f;    // semitones
    float vibratoRate = 5.5f;    // Hz
    float vibratoDelay = 0.15f;  // seconds before the vibrato starts
    float attackBend = 0.f;      // semitones the note slides in from
    float bendTime = 0.03f;
    float lowPassCutoff = 0.f;  // Hz, 0 for none
    float dutySweep = 0.f;      // change of duty per second (pulse-width modulation)
};

sound renderNote(const instrument& voice, float frequency, float hold);

enum class drum { kick, snare, closedHat, openHat, tom };
sound renderDrum(drum kind, float volume);

}  // namespace assetgen::audio
