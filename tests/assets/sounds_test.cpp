// The generated sounds can be read by the game, are loud enough without clipping, and the
// loops join end to start without a click.

#include "assets/assetPaths.hpp"

#include <gtest/gtest.h>
#include <SFML/Audio/InputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using korvane::testing::soundPath;

// What decode read from one file. The zeros stay when the file cannot be opened.
struct decoded {
    unsigned rate = 0, channels = 0;
    std::vector<sf::Int16> samples;  // interleaved
    float seconds() const {
        // samples counts the values of all channels together, so 88200 samples in 2 channels at
        // 44100 Hz last one second. Without channels the length is 0 instead of a division by
        // zero.
        return channels ? static_cast<float>(samples.size()) / channels / static_cast<float>(rate) : 0;
    }
};

// Gives a sound without samples when the file cannot be opened, so callers have to check for that
// before they measure anything.
decoded decode(const std::string& name) {
    decoded sound;
    sf::InputSoundFile file;
    if (!file.openFromFile(soundPath(name))) return sound;
    sound.rate = file.getSampleRate();
    sound.channels = file.getChannelCount();
    sound.samples.resize(static_cast<std::size_t>(file.getSampleCount()));
    // The buffer is first sized by the count the file states, then cut to what read really
    // delivered. Otherwise a short read would leave zeros at the end that count as silence.
    sound.samples.resize(static_cast<std::size_t>(file.read(sound.samples.data(), sound.samples.size())));
    return sound;
}

// Decides how the ends are judged in joinsWithoutAClick: loop and music must join end to start,
// the other kinds must begin and end quietly.
enum class use { effect, jingle, voice, loop, music };

struct soundCase {
    const char* file;
    unsigned channels;
    use kind;
    float shortest, longest;  // seconds
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in soundCase's namespace.
// Without it a failing case is shown as raw bytes.
void PrintTo(const soundCase& sound, std::ostream* out) { *out << sound.file; }

class generatedSound : public ::testing::TestWithParam<soundCase> {};

TEST_P(generatedSound, isReadableLoudAndUnclipped) {
    const soundCase& expected = GetParam();
    const decoded sound = decode(expected.file);
    ASSERT_FALSE(sound.samples.empty()) << "cannot read " << expected.file;
    EXPECT_EQ(sound.rate, 44100u);
    EXPECT_EQ(sound.channels, expected.channels);
    EXPECT_GE(sound.seconds(), expected.shortest);
    EXPECT_LE(sound.seconds(), expected.longest);

    double squares = 0;
    int peak = 0;
    for (sf::Int16 sample : sound.samples) {
        // Widened to int before abs, because the magnitude of -32768 does not fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
        squares += static_cast<double>(sample) * sample;
    }
    // Scaled so that 1.0 is full scale. The limits below then mean a peak of at most 29204 and an
    // RMS above about 1036 in sample units. A silent file gives minus infinity and fails the RMS
    // check.
    const double rms = std::sqrt(squares / static_cast<double>(sound.samples.size())) / 32768.0;
    const double peakDb = 20 * std::log10(peak / 32768.0);
    EXPECT_LT(peakDb, -1.0) << "peak " << peakDb << " dBFS";
    EXPECT_GT(20 * std::log10(rms), -30.0) << "RMS " << 20 * std::log10(rms) << " dBFS";
}

// For a loop, the step from its last sample back to its first is no bigger than the steps
// between neighbouring samples usually are; one-shots begin and end at silence.
TEST_P(generatedSound, joinsWithoutAClick) {
    const soundCase& expected = GetParam();
    const decoded sound = decode(expected.file);
    ASSERT_FALSE(sound.samples.empty()) << "cannot read " << expected.file;
    const std::size_t channels = sound.channels, frames = sound.samples.size() / channels;
    for (std::size_t channel = 0; channel < channels; ++channel) {
        // Samples are interleaved: in a stereo file, frame 3 of channel 1 is at index 3 * 2 + 1 =
        // 7.
        auto at = [&](std::size_t frame) { return static_cast<int>(sound.samples[frame * channels + channel]); };
        if (expected.kind == use::loop || expected.kind == use::music) {
            std::vector<int> steps;
            for (std::size_t frame = 1; frame < frames; ++frame) steps.push_back(std::abs(at(frame) - at(frame - 1)));
            // Puts the 99th percentile in its place without sorting the rest: 44100 frames give
            // 44099 steps, and index 43658 is read. Using the percentile instead of the largest
            // step keeps a few sharp attacks inside the sound from excusing a jump at the join.
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            const int typical = steps[steps.size() * 99 / 100];
            EXPECT_LE(std::abs(at(0) - at(frames - 1)), typical) << "channel " << channel;
        } else {
            constexpr int kQuiet = 600;  // about -35 dBFS
            EXPECT_LE(std::abs(at(0)), kQuiet) << "starts with a click, channel " << channel;
            EXPECT_LE(std::abs(at(frames - 1)), kQuiet) << "ends with a click, channel " << channel;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    sounds, generatedSound,
    ::testing::Values(
        soundCase{"shot.wav", 1, use::effect, 0.05f, 0.6f}, soundCase{"hit.wav", 1, use::effect, 0.05f, 0.6f},
        soundCase{"explosion.wav", 1, use::effect, 0.3f, 2.f}, soundCase{"pause.wav", 1, use::effect, 0.05f, 0.8f},
        soundCase{"select.wav", 1, use::effect, 0.03f, 0.3f}, soundCase{"mousetab.wav", 1, use::effect, 0.03f, 0.3f},
        soundCase{"transition.wav", 1, use::effect, 0.2f, 1.5f}, soundCase{"winner.wav", 1, use::jingle, 1.f, 5.f},
        soundCase{"loser.wav", 1, use::jingle, 1.f, 5.f}, soundCase{"evil laugh.wav", 1, use::voice, 1.f, 6.f},
        soundCase{"destroy all humanoids.wav", 1, use::voice, 1.f, 6.f},
        soundCase{"noooo.wav", 1, use::voice, 0.8f, 5.f}, soundCase{"bossDrone.wav", 1, use::loop, 1.f, 10.f},
        soundCase{"beepboop.wav", 2, use::loop, 8.f, 40.f}, soundCase{"theme.ogg", 2, use::music, 60.f, 180.f}));

// The menu loop also plays under the theme: at one tempo, a whole number of its loops fits
// the theme's.
TEST(music, theThemeHoldsAWholeNumberOfMenuLoops) {
    const decoded theme = decode("theme.ogg");
    const decoded menu = decode("beepboop.wav");
    // A file that cannot be read lasts 0 seconds, and the next line divides by this length.
    ASSERT_GT(menu.seconds(), 0.f);
    const float loops = theme.seconds() / menu.seconds();
    // The tolerance is a hundredth of one menu loop: with a 16 second loop, the theme may be 0.16
    // seconds off.
    EXPECT_NEAR(loops, std::round(loops), 0.01f);
}

}  // namespace
