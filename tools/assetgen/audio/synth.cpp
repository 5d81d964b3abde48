/*
 * Builds sound from raw samples: oscillators make waves, filters and envelopes shape them, and the
 * buffer functions mix, echo, fade, level and save them. Samples are floats with the channels
 * interleaved, and nothing limits them to the range -1 to 1 until they are written. Oscillators
 * and filters carry state from one call to the next, so each voice needs its own and must call it
 * once per frame, in order.
 */
#include "audio/synth.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen::audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Smooths the jump of a square or saw wave over one sample on each side, removing most of
// the aliasing of a naive waveform (polyBLEP).
double blep(double phase, double step) {
    // Just after the jump the correction is -(1 - t)^2, from -1 at the edge to 0 one step later;
    // just before it, (1 + t)^2 climbs from 0 to 1. A square therefore passes through 0 at its
    // edge instead of leaping from -1 to 1. With a step of zero neither branch is taken, so
    // nothing divides by it.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

sound sound::silence(float seconds, int channels) {
    sound result;
    result.channels = channels;
    // Seconds are rounded to whole frames first and then multiplied by the channels, so a stereo
    // buffer never ends on half a frame.
    result.samples.assign(static_cast<std::size_t>(std::lround(seconds * kRate)) * static_cast<std::size_t>(channels),
                          0.f);
    return result;
}

// A zero state would stay zero under the shifts and xors of the noise generator, so it is replaced
// by 1.
oscillator::oscillator(wave shape, float duty, std::uint32_t seed)
    : m_shape(shape), m_duty(duty), m_noiseState(seed ? seed : 1) {}

float oscillator::next(float frequency) {
    // Half a cycle per frame is the highest pitch the sample rate can carry. The limit also means
    // a single subtraction is enough to wrap the phase below.
    const double step = std::clamp(static_cast<double>(frequency) / kRate, 0.0, 0.5);
    double value = 0;
    switch (m_shape) {
        case wave::sine: value = std::sin(kTwoPi * m_phase); break;
        case wave::saw: value = 2.0 * m_phase - 1.0 - blep(m_phase, step); break;
        case wave::square: {
            value = m_phase < m_duty ? 1.0 : -1.0;
            value += blep(m_phase, step);
            // Moves the falling edge at the duty point to phase zero, so the same correction fits
            // it with the opposite sign.
            double shifted = m_phase - m_duty;
            if (shifted < 0) shifted += 1.0;
            value -= blep(shifted, step);
            // A duty of 0.25 averages -0.5, so the levels shift from 1 and -1 to 1.5 and -0.5.
            value -= 2.0 * m_duty - 1.0;  // keep it centred whatever the duty
            break;
        }
        case wave::triangle: value = m_phase < 0.5 ? 4.0 * m_phase - 1.0 : 3.0 - 4.0 * m_phase; break;
        case wave::chipTriangle: {
            // The stepped triangle of old sound chips: sixteen levels.
            const double smooth = m_phase < 0.5 ? 4.0 * m_phase - 1.0 : 3.0 - 4.0 * m_phase;
            value = std::round(smooth * 7.5) / 7.5;
            break;
        }
        case wave::noise:
            // A new random level each time the phase wraps: the pitch sets the noise's colour.
            break;
    }
    m_phase += step;
    if (m_phase >= 1.0) {
        m_phase -= 1.0;
        if (m_shape == wave::noise) {
            // An xorshift generator: the same seed gives the same noise on each run. Its low
            // sixteen bits are scaled so that 0 becomes -1 and 65535 becomes 1.
            m_noiseState ^= m_noiseState << 13;
            m_noiseState ^= m_noiseState >> 17;
            m_noiseState ^= m_noiseState << 5;
            m_noiseValue = static_cast<float>(m_noiseState & 0xffff) / 32767.5f - 1.f;
        }
    }
    if (m_shape == wave::noise) return m_noiseValue;
    return static_cast<float>(value);
}

float envelope::level(float time, float hold) const {
    auto held = [&](float t) {
        if (t < attack) return t / attack;
        if (t < attack + decay) return 1.f - (1.f - sustain) * (t - attack) / decay;
        return sustain;
    };
    if (time < 0) return 0;
    if (time < hold) return held(time);
    const float released = time - hold;
    if (released >= release) return 0;
    // The release starts from the level reached at hold, not from the sustain. With an attack of
    // 0.1 s and a hold of 0.05 s it starts at 0.5 and is at 0.25 halfway through, so short notes
    // do not jump.
    return held(hold) * (1.f - released / release);
}

float lowPass::next(float input, float cutoff) {
    // The exponential keeps alpha between 0 and 1 for any cutoff, so the state moves towards the
    // input without overshooting it.
    const float alpha = 1.f - std::exp(-static_cast<float>(kTwoPi) * std::max(cutoff, 1.f) / kRate);
    m_state += alpha * (input - m_state);
    return m_state;
}

// What the low-pass keeps is taken away, leaving the part above the cutoff.
float highPass::next(float input, float cutoff) { return input - m_low.next(input, cutoff); }

float bandPass::next(float input, float cutoff, float resonance) {
    // Limiting the cutoff to a sixth of the sample rate keeps f at or below 2 * sin(30 degrees) =
    // 1, and the floor on resonance keeps damping at or below 2, so the feedback does not run
    // away. The band is updated before the low state, which reads the new value.
    const float f = 2.f * std::sin(static_cast<float>(kTwoPi / 2) * std::min(cutoff, kRate / 6.f) / kRate);
    const float damping = 1.f / std::max(resonance, 0.5f);
    const float high = input - m_low - damping * m_band;
    m_band += f * high;
    m_low += f * m_band;
    return m_band;
}

float noteFrequency(const std::string& name) {
    static const int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note " + name);
    int semitone = kOffsets[name[0] - 'A'];
    std::size_t next = 1;
    if (name[next] == '#')
        ++semitone, ++next;
    else if (name[next] == 'b')
        --semitone, ++next;
    const int octave = std::stoi(name.substr(next));
    // Octave numbers change at C, so offsets count from C and A is 9. C5 gives 0 - 9 + 12 = 3
    // semitones above A4, about 523 Hz; E2 gives 4 - 9 - 24 = -29, about 82 Hz.
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.f * std::pow(2.f, fromA4 / 12.f);
}

float semitones(float frequency, float steps) { return frequency * std::pow(2.f, steps / 12.f); }

void mixInto(sound& target, const sound& source, std::size_t frame, float leftGain, float rightGain, bool wrap) {
    const std::size_t total = target.frames();
    for (std::size_t i = 0; i < source.frames(); ++i) {
        std::size_t at = frame + i;
        if (at >= total) {
            if (!wrap || total == 0) break;
            // The remainder also copes with a source longer than the whole loop. With 1000 frames
            // in the target and a start at 990, source frame 10 lands on frame 0.
            at %= total;
        }
        for (int channel = 0; channel < target.channels; ++channel) {
            // A mono source is read again for the second channel, so the two gains place it
            // between the sides.
            const float value = source.at(i, std::min(channel, source.channels - 1));
            target.at(at, channel) += value * (channel == 0 ? leftGain : rightGain);
        }
    }
}

void echo(sound& target, float delay, float feedback, float wet, bool wrap) {
    const std::size_t offset = static_cast<std::size_t>(std::lround(delay * kRate));
    const std::size_t total = target.frames();
    std::vector<float> line(target.samples.size(), 0.f);
    // Run the feedback loop over enough passes for wrapped tails to settle.
    const int passes = wrap ? 3 : 1;
    // In the first pass the opening frames read the end of a line that is still empty; later
    // passes find the repeats there. Values are assigned, not added, so running again refines the
    // line without making it louder.
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < total; ++i) {
            std::size_t from;
            if (i >= offset)
                from = i - offset;
            else if (wrap)
                from = total + i - offset % total;
            else
                continue;
            for (int channel = 0; channel < target.channels; ++channel) {
                // Ping-pong: each repeat crosses to the other side.
                const int other = target.channels == 2 ? 1 - channel : channel;
                const std::size_t source = from * static_cast<std::size_t>(target.channels);
                line[i * static_cast<std::size_t>(target.channels) + static_cast<std::size_t>(channel)] =
                    (target.samples[source + static_cast<std::size_t>(other)] +
                     line[source + static_cast<std::size_t>(other)]) *
                    feedback;
            }
        }
    for (std::size_t i = 0; i < target.samples.size(); ++i) target.samples[i] += wet * line[i];
}

void fadeEdges(sound& target, float in, float out) {
    const std::size_t total = target.frames();
    // A time of zero gives no frames, so that side is left alone and its division is never
    // reached. The out fade ends at exactly zero on the last frame, and where both fades overlap
    // the smaller gain wins.
    const std::size_t inFrames = static_cast<std::size_t>(in * kRate),
                      outFrames = static_cast<std::size_t>(out * kRate);
    for (std::size_t i = 0; i < total; ++i) {
        float gain = 1.f;
        if (i < inFrames) gain = static_cast<float>(i) / static_cast<float>(inFrames);
        if (total - i <= outFrames)
            gain = std::min(gain, static_cast<float>(total - 1 - i) / static_cast<float>(outFrames));
        for (int channel = 0; channel < target.channels; ++channel) target.at(i, channel) *= gain;
    }
}

void normalise(sound& target, float peak) {
    float highest = 0;
    for (float value : target.samples) highest = std::max(highest, std::fabs(value));
    // Silence has no peak to scale and would divide by zero.
    if (highest <= 0) return;
    for (float& value : target.samples) value *= peak / highest;
}

// Close to unchanged for small values and bent smoothly towards 1 for large ones: 0.1 stays near
// 0.1 while 2 becomes about 0.96.
float softClip(float value) { return std::tanh(value); }

bool write(const sound& audio, const std::string& path) {
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, kRate, static_cast<unsigned>(audio.channels))) return false;
    // Values are clamped before conversion, as anything beyond 1 would not fit sixteen bits.
    // Scaling by 32767 keeps both signs symmetric.
    std::vector<sf::Int16> pcm(audio.samples.size());
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<sf::Int16>(std::lround(std::clamp(audio.samples[i], -1.f, 1.f) * 32767.f));
    // The count is in samples over both channels, not in frames.
    file.write(pcm.data(), pcm.size());
    return true;
}

}  // namespace assetgen::audio
