#pragma once
// The sound toolkit: band-limited oscillators, noise, envelopes, filters, mixing and writing.
// Every sound is built in floating point at 44.1 kHz and brought to a fixed peak at the end.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::audio {

constexpr int kRate = 44100;

// Interleaved samples, one or two channels.
struct sound {
    int channels = 1;
    std::vector<float> samples;

    static sound silence(float seconds, int channels = 1);
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    float& at(std::size_t frame, int channel) {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    }
    float at(std::size_t frame, int channel) const {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    }
};

enum class wave { square, triangle, saw, sine, noise, chipTriangle };

// One oscillator; `next` advances by one sample at the given frequency.
class oscillator {
public:
    explicit oscillator(wave shape, float duty = 0.5f, std::uint32_t seed = 1);
    float next(float frequency);
    void setDuty(float duty) { m_duty = duty; }

private:
    wave m_shape;
    float m_duty;
    double m_phase = 0;
    std::uint32_t m_noiseState;
    float m_noiseValue = 0;
};

// Attack, decay, sustain level and release, in seconds; the note is held for `hold` seconds
// (attack and decay included) and then released.
struct envelope {
    float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.05f;
    float level(float time, float hold) const;
    float length(float hold) const { return hold + release; }
};

// One-pole low-pass and high-pass filters, and a resonant state-variable band-pass.
class lowPass {
public:
    float next(float input, float cutoff);

private:
    float m_state = 0;
};
class highPass {
public:
    float next(float input, float cutoff);

private:
    lowPass m_low;
};
class bandPass {
public:
    float next(float input, float cutoff, float resonance);

private:
    float m_low = 0, m_band = 0;
};

float noteFrequency(const std::string& name);  // "A4" = 440 Hz, "C#5", "Bb3"
float semitones(float frequency, float steps);

// Adds `source` into `target` starting at `frame`, with a gain per channel. When `wrap` is set
// the part past the end continues at the start (for loops).
void mixInto(sound& target, const sound& source, std::size_t frame, float leftGain, float rightGain, bool wrap = false);
// Feedback echo: copies of the sound `delay` seconds later, each `feedback` times quieter.
void echo(sound& target, float delay, float feedback, float wet, bool wrap = false);
// Fades the first and last `seconds` so one-shots start and end at silence.
void fadeEdges(sound& target, float in, float out);
// Scales the sound so its highest peak is `peak` (linear, 1 = full scale).
void normalise(sound& target, float peak);
// Gentle saturation that never exceeds full scale.
float softClip(float value);

// Writes 16-bit WAV or Ogg Vorbis (by the file's extension) through sf::OutputSoundFile.
bool write(const sound& audio, const std::string& path);

}  // namespace assetgen::audio
