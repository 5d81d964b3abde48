// The boss's voice: words spoken by espeak-ng, then lowered, ring-modulated, thickened with a
// metallic comb, driven into soft saturation and given an echo, for a menacing machine that is
// still easy to understand.

#include "audio/voice.hpp"

#include <SFML/Audio/InputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

namespace assetgen::audio {

namespace {

constexpr float kTwoPi = 6.2831853f;

struct speech {
    std::vector<float> samples;
    unsigned rate = 22050;
};

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

speech speak(const voiceSettings& settings, const std::string& text, int speed, int pitch) {
    // One file per process and line, so builds running side by side never share one.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("korvane-voice-" + std::to_string(::getpid()) + "-" + std::to_string(std::hash<std::string>{}(text)) + "-" +
         std::to_string(pitch) + ".wav");
    const std::string command = quoted(settings.espeak) + " -v " + settings.voice + " -s " + std::to_string(speed) +
                                " -p " + std::to_string(pitch) + " -w " + quoted(file.string()) + " " + quoted(text);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("espeak-ng failed: " + command);
    sf::InputSoundFile input;
    if (!input.openFromFile(file.string())) throw std::runtime_error("cannot read " + file.string());
    std::vector<sf::Int16> pcm(static_cast<std::size_t>(input.getSampleCount()));
    pcm.resize(static_cast<std::size_t>(input.read(pcm.data(), pcm.size())));
    speech result;
    result.rate = input.getSampleRate();
    const unsigned channels = input.getChannelCount();
    for (std::size_t i = 0; i < pcm.size(); i += channels) result.samples.push_back(pcm[i] / 32768.f);
    std::filesystem::remove(file);
    return result;
}

// Cuts the silence espeak leaves around a word.
speech trimmed(speech words) {
    float peak = 0;
    for (float value : words.samples) peak = std::max(peak, std::fabs(value));
    auto loud = [&](float value) { return std::fabs(value) > 0.03f * peak; };
    const auto first = std::find_if(words.samples.begin(), words.samples.end(), loud);
    const auto last = std::find_if(words.samples.rbegin(), words.samples.rend(), loud).base();
    if (first < last) words.samples = std::vector<float>(first, last);
    return words;
}

// Plays the speech back at `rate(t)` times its speed (below 1: lower and slower), at 44.1 kHz.
template <typename Rate>
sound playedAt(const speech& words, Rate rate) {
    sound result;
    double position = 0;
    const double step = static_cast<double>(words.rate) / kRate;
    while (position + 1 < static_cast<double>(words.samples.size())) {
        const auto index = static_cast<std::size_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        result.samples.push_back(words.samples[index] * (1 - fraction) + words.samples[index + 1] * fraction);
        position += step * rate(static_cast<float>(result.samples.size()) / kRate);
    }
    return result;
}

sound machine(sound voice) {
    normalise(voice, 1.f);
    const std::size_t n = voice.frames();
    sound out = sound::silence(static_cast<float>(n) / kRate + 0.9f);
    // A short comb (about 160 Hz) gives the metallic ring of a voice in a helmet.
    const std::size_t comb = static_cast<std::size_t>(0.0062f * kRate);
    std::vector<float> combed(out.frames(), 0.f);
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const float dry = i < n ? voice.samples[i] : 0.f;
        combed[i] = dry + (i >= comb ? 0.45f * combed[i - comb] : 0.f);
    }
    // Ring modulation at 55 Hz, saturation, then two low-pass poles to keep the grit in the
    // voice's own range rather than as a hiss above it.
    lowPass smoothIn, smoothInB, smoothOutA, smoothOutB;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float ringed =
            smoothInB.next(smoothIn.next(combed[i], 8000.f), 8000.f) * (0.6f + 0.4f * std::sin(kTwoPi * 55.f * t));
        const float driven = std::tanh(2.2f * ringed) / std::tanh(2.2f);
        out.samples[i] = smoothOutB.next(smoothOutA.next(driven, 6500.f), 6500.f);
    }
    echo(out, 0.19f, 0.35f, 0.4f);
    normalise(out, 0.86f);
    fadeEdges(out, 0.005f, 0.2f);
    return out;
}

}  // namespace

sound destroyAllHumanoids(const voiceSettings& settings) {
    const speech words = trimmed(speak(settings, "Destroy, all, humanoids!", 125, 25));
    return machine(playedAt(words, [](float) { return 0.8f; }));
}

sound evilLaugh(const voiceSettings& settings) {
    // A low "mwa" and a run of "ha"s, each a little lower, the gaps slowly widening.
    sound laugh = sound::silence(3.2f);
    float at = 0.f;
    sound opening = playedAt(trimmed(speak(settings, "mwa", 110, 45)), [](float) { return 0.78f; });
    opening.samples.resize(std::min(opening.samples.size(), static_cast<std::size_t>(0.5f * kRate)));
    fadeEdges(opening, 0.004f, 0.12f);
    mixInto(laugh, opening, 0, 1.f, 1.f);
    at = static_cast<float>(opening.frames()) / kRate + 0.04f;
    for (int syllable = 0; syllable < 7; ++syllable) {
        const speech ha = trimmed(speak(settings, "ha", 170, 70 - syllable * 7));
        sound lowered = playedAt(ha, [](float) { return 0.8f; });
        // Keep each "ha" short and let it die away before the next, so they stay apart.
        lowered.samples.resize(std::min(lowered.samples.size(), static_cast<std::size_t>(0.15f * kRate)));
        fadeEdges(lowered, 0.004f, 0.05f);
        mixInto(laugh, lowered, static_cast<std::size_t>(at * kRate), 1.f, 1.f);
        at += 0.17f + syllable * 0.012f;
    }
    laugh.samples.resize(std::min(laugh.samples.size(), static_cast<std::size_t>((at + 0.3f) * kRate)));
    return machine(laugh);
}

sound noooo(const voiceSettings& settings) {
    // A long "no" whose pitch sinks as it goes.
    const speech word = trimmed(speak(settings, "Nooooooooo!", 70, 50));
    return machine(playedAt(word, [](float t) { return std::max(0.62f, 0.9f - 0.14f * t); }));
}

}  // namespace assetgen::audio
