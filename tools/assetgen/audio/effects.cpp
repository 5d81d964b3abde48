// Sound effects and jingles, each a few lines of synthesis.

#include "audio/effects.hpp"

#include "audio/instruments.hpp"

#include <cmath>

namespace assetgen::audio {

namespace {

constexpr float kTwoPi = 6.2831853f;

// Renders `seconds` of sound sample by sample from a function of time.
template <typename Voice>
sound synthesise(float seconds, Voice voice) {
    sound result = sound::silence(seconds);
    for (std::size_t i = 0; i < result.frames(); ++i) result.samples[i] = voice(static_cast<float>(i) / kRate);
    return result;
}

float exponentialSweep(float from, float to, float t, float duration) {
    return from * std::pow(to / from, std::min(t / duration, 1.f));
}

// Plays a list of notes one after another on one instrument.
struct jingleNote {
    const char* name;
    float beats;
};

sound jingle(const instrument& voice, const std::vector<jingleNote>& notes, float beatSeconds, float tail) {
    float total = tail;
    for (const jingleNote& note : notes) total += note.beats * beatSeconds;
    sound result = sound::silence(total);
    float at = 0;
    for (const jingleNote& note : notes) {
        if (note.name[0] != '.') {
            const float hold = note.beats * beatSeconds - 0.015f;
            mixInto(result, renderNote(voice, noteFrequency(note.name), hold), static_cast<std::size_t>(at * kRate),
                    1.f, 1.f);
        }
        at += note.beats * beatSeconds;
    }
    return result;
}

}  // namespace

sound shotSound() {
    // A bright laser "pew": a narrow pulse diving from 1500 Hz, with a click of noise.
    oscillator tone(wave::square, 0.2f), hiss(wave::noise, 0.5f, 3);
    lowPass soften;
    return synthesise(0.2f, [&](float t) {
        const float pitch = exponentialSweep(1500.f, 220.f, t, 0.18f);
        tone.setDuty(0.2f + 0.6f * t);
        const float body = tone.next(pitch) * std::exp(-t * 14.f);
        const float click = hiss.next(12000.f) * std::exp(-t * 200.f) * 0.5f;
        return soften.next(body + click, 9000.f) * std::min(1.f, t / 0.002f);
    });
}

sound hitSound() {
    // A crunchy impact: a falling square under a burst of coarse noise.
    oscillator tone(wave::square, 0.5f), grit(wave::noise, 0.5f, 5);
    return synthesise(0.25f, [&](float t) {
        const float body = tone.next(exponentialSweep(620.f, 90.f, t, 0.2f)) * std::exp(-t * 16.f) * 0.6f;
        const float noise = grit.next(exponentialSweep(9000.f, 1500.f, t, 0.2f)) * std::exp(-t * 22.f) * 0.8f;
        return (body + noise) * std::min(1.f, t / 0.001f);
    });
}

sound explosionSound() {
    // A deep blast: coarse noise whose grain slows as it dies away, over a falling thump.
    oscillator grit(wave::noise, 0.5f, 9), thump(wave::sine);
    lowPass darken;
    return synthesise(1.1f, [&](float t) {
        const float grain = exponentialSweep(7000.f, 300.f, t, 1.f);
        const float noise =
            darken.next(grit.next(grain), exponentialSweep(5000.f, 400.f, t, 1.f)) * std::exp(-t * 3.2f);
        const float body = thump.next(exponentialSweep(110.f, 35.f, t, 0.4f)) * std::exp(-t * 6.f);
        const float fadeOut = std::min(1.f, (1.1f - t) / 0.1f);
        return softClip(1.6f * (noise + 0.9f * body)) * std::min(1.f, t / 0.002f) * fadeOut;
    });
}

sound pauseSound() {
    // Two rising chimes, the classic "game paused".
    instrument chime;
    chime.shape = wave::square;
    chime.duty = 0.5f;
    chime.shape_envelope = {0.002f, 0.05f, 0.5f, 0.06f};
    chime.volume = 0.5f;
    return jingle(chime, {{"E6", 1}, {"B6", 1}, {"E7", 2}}, 0.055f, 0.1f);
}

sound selectSound() {
    // A quick upward blip.
    oscillator tone(wave::square, 0.25f);
    return synthesise(0.09f, [&](float t) {
        const float pitch = t < 0.035f ? 988.f : 1319.f;
        return tone.next(pitch) * std::min(1.f, t / 0.002f) * std::min(1.f, (0.09f - t) / 0.03f);
    });
}

sound mouseTabSound() {
    // A soft wooden tick for the info screen's tabs.
    oscillator tone(wave::triangle), hiss(wave::noise, 0.5f, 21);
    return synthesise(0.08f, [&](float t) {
        const float body = tone.next(exponentialSweep(900.f, 600.f, t, 0.05f)) * std::exp(-t * 60.f);
        const float click = hiss.next(15000.f) * std::exp(-t * 500.f) * 0.4f;
        return (body + click) * std::min(1.f, t / 0.001f) * std::min(1.f, (0.08f - t) / 0.02f);
    });
}

sound transitionSound() {
    // A swoosh: noise through a resonant band sweeping up, with a rising chip arpeggio.
    oscillator hiss(wave::noise, 0.5f, 31), tone(wave::square, 0.25f);
    bandPass band;
    const float notes[] = {440.f, 554.37f, 659.25f, 880.f, 1108.73f, 1318.51f};
    return synthesise(0.75f, [&](float t) {
        const float shape = std::sin(3.14159265f * std::min(t / 0.75f, 1.f));
        const float swoosh = band.next(hiss.next(22050.f), exponentialSweep(250.f, 5000.f, t, 0.7f), 4.f) * shape;
        const int step = std::min(5, static_cast<int>(t / 0.06f));
        const float arp = t < 0.36f ? tone.next(notes[step]) * 0.25f * std::exp(-(t - step * 0.06f) * 25.f) : 0.f;
        return (0.9f * swoosh + arp) * std::min(1.f, t / 0.003f);
    });
}

sound bossDroneSound() {
    // A seamless four-second loop: detuned saws on a low A, beating slowly, under a sub sine,
    // breathing through a filter. Every frequency fits a whole number of cycles into the loop.
    constexpr float kLoop = 4.f;
    oscillator sawA(wave::saw), sawB(wave::saw), fifth(wave::saw), sub(wave::sine);
    lowPass filterLeft;
    // Render two loops and keep the second, so the filter has settled when the loop begins.
    sound twice = synthesise(2 * kLoop, [&](float t) {
        const float breathe = 0.5f - 0.5f * std::cos(kTwoPi * t / kLoop);  // one breath per loop
        const float wobble = 0.5f - 0.5f * std::cos(kTwoPi * 2.f * t / kLoop);
        const float saws = sawA.next(55.f) + sawB.next(55.25f) + 0.5f * fifth.next(82.5f);
        const float dark = filterLeft.next(saws, 180.f + 380.f * breathe + 80.f * wobble);
        return 0.5f * dark + 0.55f * sub.next(27.5f) * (0.8f + 0.2f * wobble);
    });
    sound loop = sound::silence(kLoop);
    for (std::size_t i = 0; i < loop.frames(); ++i) loop.samples[i] = twice.samples[i + loop.frames()];
    return loop;
}

sound winnerJingle() {
    // A bright fanfare: a rising major arpeggio, then a held chord.
    instrument trumpet;
    trumpet.shape = wave::square;
    trumpet.duty = 0.25f;
    trumpet.shape_envelope = {0.005f, 0.08f, 0.7f, 0.12f};
    trumpet.volume = 0.35f;
    trumpet.vibratoDepth = 0.2f;
    trumpet.vibratoDelay = 0.25f;
    const float beat = 0.11f;
    sound lead = jingle(trumpet,
                        {{"C5", 1},
                         {"E5", 1},
                         {"G5", 1},
                         {"C6", 2},
                         {"G5", 1},
                         {"C6", 1},
                         {"E6", 1},
                         {"G6", 3},
                         {".", 1},
                         {"E6", 1},
                         {"G6", 1},
                         {"C7", 8}},
                        beat, 0.4f);
    instrument under = trumpet;
    under.duty = 0.5f;
    under.volume = 0.18f;
    under.vibratoDepth = 0.f;
    sound harmony = jingle(under, {{"C4", 3}, {"G4", 3}, {"E4", 3}, {"G4", 3}, {"F4", 2}, {"E4", 8}}, beat, 0.4f);
    instrument bass;
    bass.shape = wave::chipTriangle;
    bass.shape_envelope = {0.004f, 0.05f, 0.8f, 0.1f};
    bass.volume = 0.5f;
    sound low = jingle(bass, {{"C3", 6}, {"G2", 6}, {"C3", 10}}, beat, 0.4f);
    mixInto(lead, harmony, 0, 1.f, 1.f);
    mixInto(lead, low, 0, 1.f, 1.f);
    echo(lead, 0.165f, 0.3f, 0.3f);
    fadeEdges(lead, 0.f, 0.15f);
    return lead;
}

sound loserJingle() {
    // The sad trombone of the arcades: three falling steps and a long wobbling low note.
    instrument horn;
    horn.shape = wave::square;
    horn.duty = 0.5f;
    horn.shape_envelope = {0.01f, 0.1f, 0.75f, 0.15f};
    horn.volume = 0.35f;
    horn.lowPassCutoff = 1600.f;
    horn.attackBend = -1.f;
    horn.bendTime = 0.06f;
    sound steps = jingle(horn, {{"E4", 3}, {"D#4", 3}, {"D4", 3}}, 0.14f, 0.f);
    instrument wobble = horn;
    wobble.vibratoDepth = 0.6f;
    wobble.vibratoRate = 6.f;
    wobble.vibratoDelay = 0.05f;
    sound last = renderNote(wobble, noteFrequency("C#4"), 1.2f);
    sound whole = sound::silence(static_cast<float>(steps.frames() + last.frames()) / kRate + 0.2f);
    mixInto(whole, steps, 0, 1.f, 1.f);
    mixInto(whole, last, steps.frames(), 1.f, 1.f);
    fadeEdges(whole, 0.f, 0.1f);
    return whole;
}

}  // namespace assetgen::audio
