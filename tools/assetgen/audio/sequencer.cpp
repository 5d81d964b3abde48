/*
 * Renders a written song into one stereo buffer of fixed length. Each part's arrangement is
 * expanded into a flat list of steps; a token that starts a sound is rendered and added at its
 * frame, wrapping past the end, to the mix and, scaled by the part's send, to an echo bus. Once
 * the parts are in, the echo runs over the bus and its repeats join the mix. Text that cannot be
 * read throws, so no half-built loop is returned.
 */
#include "audio/sequencer.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace assetgen::audio {

namespace {

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> result;
    for (std::string word; stream >> word;) result.push_back(word);
    return result;
}

drum drumFor(const std::string& token) {
    if (token == "K") return drum::kick;
    if (token == "S") return drum::snare;
    if (token == "H") return drum::closedHat;
    if (token == "O") return drum::openHat;
    if (token == "T") return drum::tom;
    throw std::invalid_argument("unknown drum " + token);
}

}  // namespace

sound renderLoop(const song& music) {
    // A step is a quarter of a beat: 60 / 120 / 4 = 0.125 s at 120 beats per minute.
    const float stepSeconds = 60.f / music.beatsPerMinute / 4.f;
    const float barSeconds = stepSeconds * 16;
    sound mix = sound::silence(barSeconds * static_cast<float>(music.bars), 2);
    // A copy of the still silent mix, so both buffers have the same size and can be added index by
    // index at the end.
    sound echoBus = mix;
    for (const part& voice : music.parts) {
        // Equal-power panning.
        const float left = std::sqrt(0.5f * (1.f - voice.pan)), right = std::sqrt(0.5f * (1.f + voice.pan));
        const std::vector<std::string> bars = words(voice.arrangement);
        if (static_cast<int>(bars.size()) != music.bars)
            throw std::invalid_argument("arrangement of " + std::to_string(bars.size()) + " bars in a song of " +
                                        std::to_string(music.bars));
        // All the steps of the part, bar after bar.
        std::vector<std::string> steps;
        // Bars are joined before notes are read, so a "-" at the start of a bar goes on holding
        // the last note of the bar before.
        for (const std::string& name : bars) {
            if (name == "_") {
                steps.insert(steps.end(), 16, ".");
                continue;
            }
            const auto pattern = voice.patterns.find(name);
            if (pattern == voice.patterns.end()) throw std::invalid_argument("no pattern " + name);
            const std::vector<std::string> tokens = words(pattern->second);
            if (tokens.size() != 16) throw std::invalid_argument("pattern " + name + " is not sixteen steps");
            steps.insert(steps.end(), tokens.begin(), tokens.end());
        }
        for (std::size_t step = 0; step < steps.size(); ++step) {
            const std::string& token = steps[step];
            // Holds that belong to a note were already counted when it was rendered; a "-" after a
            // rest or at the very start is silent.
            if (token == "." || token == "-") continue;
            // Worked out from the step number instead of adding up rounded steps, so rounding
            // errors do not pile up over the song.
            const auto frame = static_cast<std::size_t>(std::lround(step * stepSeconds * kRate));
            if (voice.drums) {
                const sound hit = renderDrum(drumFor(token), voice.drumVolume);
                mixInto(mix, hit, frame, left, right, true);
                if (voice.echoSend > 0)
                    mixInto(echoBus, hit, frame, left * voice.echoSend, right * voice.echoSend, true);
                continue;
            }
            std::size_t length = 1;
            while (step + length < steps.size() && steps[step + length] == "-") ++length;
            // Leave a hair of silence before the next note so repeated notes are heard apart.
            const float hold = length * stepSeconds - 0.012f;
            // "A4 - - -" spans four steps, 0.5 s, and is held for 0.488 s. The hold stops at the
            // last step of the song, but the release after it wraps into the start.
            const sound note = renderNote(voice.voice, noteFrequency(token), hold);
            mixInto(mix, note, frame, left, right, true);
            if (voice.echoSend > 0) mixInto(echoBus, note, frame, left * voice.echoSend, right * voice.echoSend, true);
        }
    }
    if (music.echoDelay > 0) {
        // The bus holds only the repeats: the dry sound is already in the mix.
        const sound dry = echoBus;
        // With a feedback of 0.35 the first repeat comes back at 0.35 of what was sent and the
        // second at about 0.12.
        echo(echoBus, music.echoDelay, music.echoFeedback, 1.f, true);
        for (std::size_t i = 0; i < mix.samples.size(); ++i) mix.samples[i] += echoBus.samples[i] - dry.samples[i];
    }
    return mix;
}

}  // namespace assetgen::audio
