/*
 * Makes the game's sound files one after another from a table of jobs. Each job renders its sound,
 * fades the ends unless it loops, scales it to its peak and writes it to the folder. A job that
 * throws or cannot be written is reported on stderr and the rest still run, so the result is true
 * only when the whole table succeeded.
 */
#include "audio/sounds.hpp"

#include "audio/effects.hpp"
#include "audio/music.hpp"
#include "audio/voice.hpp"

#include "base/assetFiles.hpp"

#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

namespace assetgen {

namespace {

using namespace audio;

// Every file peaks here: a little under -1 dBFS, so nothing clips after encoding.
constexpr float kPeak = 0.84f;  // -1.5 dBFS

// The defaults describe a one-shot at the usual peak, so table rows name loop and peak only where
// they differ.
struct soundJob {
    const char* file;
    std::function<sound()> make;
    bool loop = false;
    float peak = kPeak;
};

}  // namespace

bool writeSounds(const std::filesystem::path& folder, const std::string& espeak) {
    voiceSettings voice;
    voice.espeak = espeak;
    // The makers are stored as functions, so rendering happens inside the try block below and a
    // bad score fails its own file alone. The voice is captured by reference, which holds because
    // the jobs run and end within this function. The music peaks lower than the effects, at 0.7
    // and 0.8, which leaves it beneath them.
    const std::vector<soundJob> jobs{
        {korvane::assets::shotSound.name, shotSound},
        {korvane::assets::hitSound.name, hitSound},
        {korvane::assets::explosionSound.name, explosionSound},
        {korvane::assets::pauseSound.name, pauseSound},
        {korvane::assets::selectSound.name, selectSound},
        {korvane::assets::tabSound.name, mouseTabSound},
        {korvane::assets::transitionSound.name, transitionSound},
        {korvane::assets::bossDroneSound.name, bossDroneSound, true},
        {korvane::assets::winnerSound.name, winnerJingle},
        {korvane::assets::loserSound.name, loserJingle},
        {korvane::assets::menuMusic.name, [] { return renderLoop(beepboopSong()); }, true, 0.7f},
        {korvane::assets::themeMusic.name, [] { return renderLoop(themeSong()); }, true, 0.8f},
        {korvane::assets::laughSound.name, [&] { return evilLaugh(voice); }},
        {korvane::assets::humanoidsSound.name, [&] { return destroyAllHumanoids(voice); }},
        {korvane::assets::nooooSound.name, [&] { return noooo(voice); }},
    };
    bool ok = true;
    for (const soundJob& job : jobs) {
        const std::string path = (folder / job.file).string();
        try {
            sound result = job.make();
            // One-shots start and stop at silence; loops must not be touched at their ends.
            if (!job.loop) fadeEdges(result, 0.001f, 0.012f);
            // Scaling comes after the fade: a fade could lower the loudest sample, and the file
            // would then miss its peak.
            normalise(result, job.peak);
            if (!write(result, path)) {
                std::fprintf(stderr, "could not write %s\n", path.c_str());
                ok = false;
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "could not make %s: %s\n", job.file, error.what());
            ok = false;
        }
    }
    return ok;
}

}  // namespace assetgen
