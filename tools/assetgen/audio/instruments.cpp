/*
 * Turns one note or one drum hit into its own buffer, sample by sample. A pitched note runs
 * through a fixed chain: bend and vibrato settle the pitch, the oscillator makes the wave, an
 * optional low-pass dulls it, and the envelope shapes its loudness. Drum hits use exponential
 * decays in place of the envelope and end in a shared fade. Oscillators and filters are created
 * afresh per call with seeds taken from the arguments, so equal arguments give equal samples.
 */
#include "audio/instruments.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

sound renderNote(const instrument& voice, float frequency, float hold) {
    sound note = sound::silence(voice.shape_envelope.length(hold));
    oscillator source(voice.shape, voice.duty, static_cast<std::uint32_t>(frequency * 100));
    lowPass filter;
    for (std::size_t i = 0; i < note.frames(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float pitch = frequency;
        // The bend shrinks in a straight line: with attackBend -0.6 and bendTime 0.025 the note
        // starts 0.6 semitones low, is 0.3 low at 12.5 ms and on pitch from 25 ms. A bendTime of
        // zero fails the test, so nothing divides by it.
        if (voice.attackBend != 0.f && t < voice.bendTime)
            pitch = semitones(frequency, voice.attackBend * (1.f - t / voice.bendTime));
        if (voice.vibratoDepth > 0.f && t > voice.vibratoDelay) {
            // Vibrato grows to full depth over 0.2 s once its delay has passed, and swings around
            // the pitch the bend has left.
            const float depth = voice.vibratoDepth * std::min(1.f, (t - voice.vibratoDelay) / 0.2f);
            pitch = semitones(pitch, depth * std::sin(6.2831853f * voice.vibratoRate * (t - voice.vibratoDelay)));
        }
        // A long note could sweep the duty past 0 or 1, where the square loses its second edge and
        // becomes a flat level.
        if (voice.dutySweep != 0.f) source.setDuty(std::clamp(voice.duty + voice.dutySweep * t, 0.1f, 0.9f));
        float value = source.next(pitch);
        if (voice.lowPassCutoff > 0.f) value = filter.next(value, voice.lowPassCutoff);
        note.samples[i] = value * voice.shape_envelope.level(t, hold) * voice.volume;
    }
    return note;
}

namespace {

// Every hit ends in a short fade, so nothing is cut off mid-wave.
sound finished(sound hit) {
    fadeEdges(hit, 0.f, 0.015f);
    return hit;
}

}  // namespace

sound renderDrum(drum kind, float volume) {
    switch (kind) {
        case drum::kick: {
            // A sine thump falling from 160 Hz to 45 Hz, with a click on top.
            sound hit = sound::silence(0.28f);
            double phase = 0;
            oscillator click(wave::noise, 0.5f, 7);
            for (std::size_t i = 0; i < hit.frames(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                const float pitch = 45.f + 115.f * std::exp(-t * 30.f);
                // Phase is summed frame by frame because the pitch keeps changing. At 0.1 s the
                // pitch is 45 + 115 * e^-3, about 51 Hz.
                phase += pitch / kRate;
                const float body = static_cast<float>(std::sin(6.283185307 * phase)) * std::exp(-t * 11.f);
                const float snap = click.next(8000.f) * std::exp(-t * 400.f) * 0.4f;
                // The 1 ms ramp brings the hit up from zero, so it does not open with a hard step.
                hit.samples[i] = (body + snap) * std::min(1.f, t / 0.001f) * volume;
            }
            return finished(hit);
        }
        case drum::snare: {
            // Noise through a gentle band, over a short 190 Hz tone.
            sound hit = sound::silence(0.2f);
            oscillator rattle(wave::noise, 0.5f, 11), tone(wave::triangle);
            highPass air;
            for (std::size_t i = 0; i < hit.frames(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                const float noise = air.next(rattle.next(16000.f), 1200.f) * std::exp(-t * 18.f);
                const float body = tone.next(190.f - 60.f * t) * std::exp(-t * 35.f) * 0.6f;
                hit.samples[i] = (noise + body) * std::min(1.f, t / 0.001f) * volume;
            }
            return finished(hit);
        }
        case drum::closedHat:
        case drum::openHat: {
            const bool open = kind == drum::openHat;
            sound hit = sound::silence(open ? 0.22f : 0.06f);
            oscillator hiss(wave::noise, 0.5f, open ? 13u : 17u);
            highPass thin;
            for (std::size_t i = 0; i < hit.frames(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                const float decay = std::exp(-t * (open ? 14.f : 70.f));
                // At 0.22 s the open hat's decay is still near 0.046, so a straight line towards
                // zero is laid over it.
                const float fade = 1.f - static_cast<float>(i) / static_cast<float>(hit.frames());
                hit.samples[i] =
                    thin.next(hiss.next(22050.f), 6000.f) * decay * fade * std::min(1.f, t / 0.0005f) * volume;
            }
            return finished(hit);
        }
        case drum::tom: {
            sound hit = sound::silence(0.3f);
            double phase = 0;
            for (std::size_t i = 0; i < hit.frames(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                // The pitch falls from 180 Hz towards 90 Hz and passes about 117 Hz at 0.1 s.
                phase += (90.f + 90.f * std::exp(-t * 12.f)) / kRate;
                hit.samples[i] = static_cast<float>(std::sin(6.283185307 * phase)) * std::exp(-t * 9.f) *
                                 std::min(1.f, t / 0.001f) * volume;
            }
            return finished(hit);
        }
    }
    // Reached when the value matches none of the enumerators; the caller gets a default sound.
    return {};
}

}  // namespace assetgen::audio
