// The two music loops. Both are in A minor at 120 beats per minute: "beepboop" is the menu's
// music and also runs under the level's theme, so it keeps to the notes of A minor
// pentatonic, plays short blips, and loops every eight bars, four times per theme loop.

#include "audio/music.hpp"

#include "audio/sequencer.hpp"

namespace assetgen::audio {

namespace {

// Notes scoop up from 0.6 semitones below. Vibrato waits 0.22 s and is full at 0.42 s, so at this
// tempo a two-step note, held 0.238 s, barely reaches it while longer notes sing.
instrument leadVoice() {
    instrument lead;
    lead.shape = wave::square;
    lead.duty = 0.25f;
    lead.shape_envelope = {0.006f, 0.12f, 0.55f, 0.09f};
    lead.volume = 0.30f;
    lead.vibratoDepth = 0.25f;
    lead.vibratoRate = 5.5f;
    lead.vibratoDelay = 0.22f;
    lead.attackBend = -0.6f;
    lead.bendTime = 0.025f;
    return lead;
}

// Starts from the lead, so changes to the lead's shape, envelope or vibrato timing carry over
// here. A narrower pulse, half the volume or so and no scoop keep it behind the melody.
instrument harmonyVoice() {
    instrument harmony = leadVoice();
    harmony.duty = 0.125f;
    harmony.volume = 0.16f;
    harmony.vibratoDepth = 0.15f;
    harmony.attackBend = 0.f;
    return harmony;
}

// The duty stays at its default because this wave shape does not read it.
instrument bassVoice() {
    instrument bass;
    bass.shape = wave::chipTriangle;
    bass.shape_envelope = {0.004f, 0.06f, 0.85f, 0.04f};
    bass.volume = 0.55f;
    return bass;
}

// Kept very quiet and filtered at 3500 Hz because its patterns strike a note on each of the
// sixteen steps, which would otherwise crowd the lead.
instrument arpeggioVoice() {
    instrument arp;
    arp.shape = wave::square;
    arp.duty = 0.5f;
    arp.shape_envelope = {0.003f, 0.07f, 0.f, 0.03f};
    arp.volume = 0.09f;
    arp.lowPassCutoff = 3500.f;
    return arp;
}

// Fills in what the pitched parts share. The part stays melodic because drums keeps its default of
// false; patterns and arrangement must still be set, or renderLoop rejects the empty arrangement.
part melodic(const instrument& voice, float pan) {
    part result;
    result.voice = voice;
    result.pan = pan;
    return result;
}

}  // namespace

// At 120 beats per minute a step lasts 0.125 s and a bar 2 s, so 32 bars make 64 s. The
// arrangement of each part must name exactly that many bars. The echo delay of 0.375 s is three
// steps and is given in seconds, so a new tempo needs a new delay to stay on the grid.
song themeSong() {
    song theme;
    theme.beatsPerMinute = 120.f;
    theme.bars = 32;
    theme.echoDelay = 0.375f;
    theme.echoFeedback = 0.35f;

    // Form: intro (4 bars), A (8), B (8), A with harmony (8), turnaround (4).
    // Chords: Am F G Em | Am F C G Am F G Em | Dm Am F C Dm Am F G | (A again) | F G Em Em.
    part lead = melodic(leadVoice(), -0.15f);
    lead.echoSend = 0.35f;
    // Each string must hold sixteen tokens. In "a1" the notes start on steps 0, 4, 8, 10 and 12,
    // which is 0, 0.5, 1, 1.25 and 1.5 s into the bar. In "a8" one E5 is held for twelve steps and
    // four rests let its echo ring.
    lead.patterns = {
        {"a1", "A4 - - - E5 - - - A5 - G5 - E5 - - -"},    {"a2", "F5 - - - E5 - C5 - - - A4 - C5 - - -"},
        {"a3", "E5 - - - D5 - C5 - G5 - - - - - E5 -"},    {"a4", "D5 - - - - - - - B4 - C5 - D5 - - -"},
        {"a5", "A4 - - - E5 - - - A5 - B5 - C6 - - -"},    {"a6", "A5 - - - G5 - F5 - - - E5 - F5 - - -"},
        {"a7", "G5 - - - F5 - E5 - D5 - - - E5 - D5 -"},   {"a8", "E5 - - - - - - - - - - - . . . ."},
        {"b1", "D5 - F5 - A5 - D6 - C6 - A5 - F5 - A5 -"}, {"b2", "C6 - - - B5 - A5 - E5 - - - - - . ."},
        {"b3", "F5 - A5 - C6 - F6 - E6 - C6 - A5 - C6 -"}, {"b4", "E6 - - - D6 - C6 - G5 - - - - - - -"},
        {"b5", "D6 - - - C6 - A5 - F5 - A5 - D6 - - -"},   {"b6", "C6 - - - E6 - - - A5 - - - - - - -"},
        {"b7", "A5 - C6 - F6 - E6 - C6 - A5 - F5 - A5 -"}, {"b8", "B5 - - - - - - - D6 - - - G5 - B5 -"},
        {"o1", "A5 - - - - - - - C6 - - - A5 - - -"},      {"o2", "B5 - - - - - - - D6 - - - B5 - - -"},
        {"o3", "E5 - - - - - - - - - - - - - . ."},
    };
    // The double spaces only mark the sections for the reader; splitting on whitespace ignores
    // them. The count is 4 + 8 + 8 + 8 + 4 = 32.
    lead.arrangement = "_ _ _ _  a1 a2 a3 a4 a5 a6 a7 a8  _ _ _ _ _ _ _ _  a1 a2 a3 a4 a5 a6 a7 a8  o1 o2 o3 _";
    // The B section's runs on a fuller, square-wave lead for contrast.
    part leadB = lead;
    // The copy brings along the lead's patterns and echo send, so it has to follow them. The two
    // parts never play in the same bar: this one fills the eight bars where the lead rests.
    leadB.voice.duty = 0.5f;
    leadB.voice.volume = 0.26f;
    leadB.voice.vibratoDepth = 0.3f;
    leadB.arrangement = "_ _ _ _  _ _ _ _ _ _ _ _  b1 b2 b3 b4 b5 b6 b7 b8  _ _ _ _ _ _ _ _  _ _ _ _";

    part harmony = melodic(harmonyVoice(), 0.45f);
    harmony.echoSend = 0.3f;
    // The "h" bars strike on the same steps as the lead's "a" bars and the "o" bars on those of
    // the lead's "o" bars, so a rhythm changed in one must change in the other. Sharing names such
    // as "o1" is harmless, since names are looked up within their own part.
    harmony.patterns = {
        {"h1", "E4 - - - C5 - - - E5 - E5 - C5 - - -"},  {"h2", "C5 - - - C5 - A4 - - - F4 - A4 - - -"},
        {"h3", "C5 - - - B4 - G4 - E5 - - - - - C5 -"},  {"h4", "B4 - - - - - - - G4 - A4 - B4 - - -"},
        {"h5", "E4 - - - C5 - - - E5 - G5 - A5 - - -"},  {"h6", "F5 - - - E5 - C5 - - - C5 - C5 - - -"},
        {"h7", "D5 - - - D5 - C5 - B4 - - - C5 - B4 -"}, {"h8", "B4 - - - - - - - - - - - . . . ."},
        {"p1", "F4 - - - - - - - A4 - - - - - - -"},     {"p2", "A4 - - - - - - - E4 - - - - - - -"},
        {"p3", "A4 - - - - - - - C5 - - - - - - -"},     {"p4", "G4 - - - - - - - E4 - - - - - - -"},
        {"p5", "F4 - - - - - - - A4 - - - - - - -"},     {"p6", "E4 - - - - - - - C5 - - - - - - -"},
        {"p7", "C5 - - - - - - - A4 - - - - - - -"},     {"p8", "D5 - - - - - - - B4 - - - - - - -"},
        {"o1", "F5 - - - - - - - A5 - - - F5 - - -"},    {"o2", "G5 - - - - - - - B5 - - - G5 - - -"},
        {"o3", "B4 - - - - - - - - - - - - - . ."},
    };
    // Silent through the first A, so the melody sounds fuller when it returns.
    harmony.arrangement = "_ _ _ _  _ _ _ _ _ _ _ _  p1 p2 p3 p4 p5 p6 p7 p8  h1 h2 h3 h4 h5 h6 h7 h8  o1 o2 o3 _";

    part bass = melodic(bassVoice(), 0.f);
    // The names ending in 0 are the sparse intro bars with long held notes. "Am" and its kin
    // alternate the root and its octave every two steps and end on the fifth. "Emf" is the last
    // bar, climbing E, G, B, D towards the A2 that opens the loop again.
    bass.patterns = {
        {"Am0", "A2 - - - - - - - A2 - - - - - - -"},       {"F0", "F2 - - - - - - - F2 - - - - - - -"},
        {"G0", "G2 - - - - - - - G2 - - - - - - -"},        {"Em0", "E2 - - - - - - - E2 - - - B2 - D3 -"},
        {"Am", "A2 - A3 - A2 - A3 - A2 - A3 - A2 - E3 -"},  {"F", "F2 - F3 - F2 - F3 - F2 - F3 - F2 - C3 -"},
        {"C", "C3 - C4 - C3 - C4 - C3 - C4 - C3 - G3 -"},   {"G", "G2 - G3 - G2 - G3 - G2 - G3 - G2 - D3 -"},
        {"Em", "E2 - E3 - E2 - E3 - E2 - E3 - B2 - D3 -"},  {"Dm", "D3 - D4 - D3 - D4 - D3 - D4 - D3 - A3 -"},
        {"Emf", "E2 - E2 - E3 - E2 - G2 - G2 - B2 - D3 -"},
    };
    bass.arrangement = "Am0 F0 G0 Em0  Am F C G Am F G Em  Dm Am F C Dm Am F G  Am F C G Am F G Em  F G Em Emf";

    part arpeggio = melodic(arpeggioVoice(), 0.35f);
    arpeggio.echoSend = 0.4f;
    // Six notes up and down the chord are played twice and then cut to four, 6 + 6 + 4 = 16, so
    // the accents cross the beat while the bar still comes out even.
    arpeggio.patterns = {
        {"Am", "A4 C5 E5 A5 E5 C5 A4 C5 E5 A5 E5 C5 A4 C5 E5 C5"},
        {"F", "F4 A4 C5 F5 C5 A4 F4 A4 C5 F5 C5 A4 F4 A4 C5 A4"},
        {"C", "C5 E5 G5 C6 G5 E5 C5 E5 G5 C6 G5 E5 C5 E5 G5 E5"},
        {"G", "G4 B4 D5 G5 D5 B4 G4 B4 D5 G5 D5 B4 G4 B4 D5 B4"},
        {"Em", "E4 G4 B4 E5 B4 G4 E4 G4 B4 E5 B4 G4 E4 G4 B4 G4"},
        {"Dm", "D4 F4 A4 D5 A4 F4 D4 F4 A4 D5 A4 F4 D4 F4 A4 F4"},
    };
    // Follows the bass's chords, but names the plain patterns throughout: "Em0" or "Emf" are not
    // in this part's map and would throw.
    arpeggio.arrangement = "Am F G Em  Am F C G Am F G Em  Dm Am F C Dm Am F G  Am F C G Am F G Em  F G Em Em";

    part drums{};
    // This flag makes the sequencer read tokens as drum letters and use drumVolume in place of the
    // voice. With echoSend left at zero the drums stay dry.
    drums.drums = true;
    drums.drumVolume = 0.55f;
    drums.pan = 0.05f;
    drums.patterns = {
        {"pulse", "K . . . H . . . K . . . H . . ."}, {"build", "K . H . S . H . K . H . S . S S"},
        {"beat", "K . H . S . H . K . H K S . H ."},  {"beat2", "K . H . S . H K . K H . S . O ."},
        {"drive", "K . H H S . H . K K H . S . H H"}, {"fill", "K . H . S . S . S . S S T . T T"},
        {"break", "K . . . S . . . K . . . S . O ."},
    };
    // Adjacent literals are joined as they stand, so the space after the last "drive" is needed;
    // without it the name would become "drivefill" and throw.
    drums.arrangement =
        "pulse pulse build build  beat beat beat beat2 beat beat beat2 fill  drive drive drive drive drive drive drive "
        "fill"
        "  beat beat beat beat2 beat beat beat2 fill  break break beat fill";
    // The list copies the parts, so a setting changed after this line would not reach the song.
    theme.parts = {lead, leadB, harmony, bass, arpeggio, drums};
    return theme;
}

// Eight bars of 2 s give 16 s, a quarter of the theme's 64 s. Tempo and bar count must keep that
// ratio for the two to stay aligned.
song beepboopSong() {
    song loop;
    loop.beatsPerMinute = 120.f;
    loop.bars = 8;
    loop.echoDelay = 0.375f;
    loop.echoFeedback = 0.4f;

    // "Beep": a bright, short blip.
    instrument beep;
    beep.shape = wave::square;
    beep.duty = 0.25f;
    beep.shape_envelope = {0.003f, 0.06f, 0.25f, 0.05f};
    beep.volume = 0.22f;
    // Positive, so the blip starts 0.8 semitones high and drops onto its note within 15 ms.
    beep.attackBend = 0.8f;
    beep.bendTime = 0.015f;
    part beeps = melodic(beep, 0.3f);
    beeps.echoSend = 0.45f;
    // Notes of one step last 0.113 s before their release, and the echo answers three steps later:
    // the A5 on step 0 repeats on step 3, together with the E6.
    beeps.patterns = {
        {"b1", "A5 . . E6 . . A5 . C6 . . . G5 . . ."},
        {"b2", "A5 . . E6 . . A5 . D6 . C6 . A5 . G5 ."},
        {"b3", "E6 . . D6 . . C6 . A5 . . . C6 . D6 ."},
        {"b4", "E6 . . . . . G6 . E6 . D6 . C6 . . ."},
    };
    beeps.arrangement = "b1 b2 b1 b3 b1 b2 b3 b4";

    // "Boop": a low blip that drops in pitch like a computer thinking.
    instrument boop;
    boop.shape = wave::square;
    boop.duty = 0.5f;
    boop.shape_envelope = {0.004f, 0.1f, 0.3f, 0.06f};
    boop.volume = 0.14f;
    // Five semitones is a wide drop: an A3 of 220 Hz starts near 294 Hz and lands after 50 ms.
    boop.attackBend = 5.f;
    boop.bendTime = 0.05f;
    boop.lowPassCutoff = 1800.f;
    part boops = melodic(boop, -0.35f);
    boops.echoSend = 0.3f;
    boops.patterns = {
        {"o1", ". . . . A3 . . . . . . . E3 . . ."},
        {"o2", ". . . . A3 . . . . . C4 . . . G3 ."},
    };
    boops.arrangement = "o1 o1 o1 o2 o1 o1 o2 o2";

    // A soft pulsing bass on the tonic and fifth, and light ticks.
    instrument pedal;
    pedal.shape = wave::chipTriangle;
    pedal.shape_envelope = {0.006f, 0.1f, 0.6f, 0.06f};
    pedal.volume = 0.35f;
    part bass = melodic(pedal, 0.f);
    // "A2 -" holds for two steps and a bare "A2" for one, which gives the pulse its uneven
    // lengths. "p2" ends on G2 and E2 to lead back to the A of the next bar.
    bass.patterns = {
        {"p1", "A2 - . A2 . . A2 - . . A2 . E2 - . ."},
        {"p2", "A2 - . A2 . . A2 - . . A2 . G2 - E2 -"},
    };
    bass.arrangement = "p1 p1 p1 p2 p1 p1 p1 p2";

    part ticks{};
    ticks.drums = true;
    ticks.drumVolume = 0.3f;
    ticks.pan = 0.1f;
    ticks.patterns = {
        {"t1", "K . H . . . H . K . H . . . H H"},
        {"t2", "K . H . . . H . K . H . O . H ."},
    };
    ticks.arrangement = "t1 t1 t1 t2 t1 t1 t1 t2";
    loop.parts = {beeps, boops, bass, ticks};
    return loop;
}

}  // namespace assetgen::audio
