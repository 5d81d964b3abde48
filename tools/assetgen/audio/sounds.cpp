#include "audio/sounds.hpp"

#include "audio/effects.hpp"
#include "audio/music.hpp"
#include "audio/voice.hpp"

#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

namespace assetgen {

namespace {

using namespace audio;

// Every file peaks here: a little under -1 dBFS, so nothing clips after encoding.
constexpr float kPeak = 0.84f;   // -1.5 dBFS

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
    const std::vector<soundJob> jobs{
        {"shot.wav", shotSound},
        {"hit.wav", hitSound},
        {"explosion.wav", explosionSound},
        {"pause.wav", pauseSound},
        {"select.wav", selectSound},
        {"mousetab.wav", mouseTabSound},
        {"transition.wav", transitionSound},
        {"bossDrone.wav", bossDroneSound, true},
        {"winner.wav", winnerJingle},
        {"loser.wav", loserJingle},
        {"beepboop.wav", [] { return renderLoop(beepboopSong()); }, true, 0.7f},
        {"theme.ogg", [] { return renderLoop(themeSong()); }, true, 0.8f},
        {"evil laugh.wav", [&] { return evilLaugh(voice); }},
        {"destroy all humanoids.wav", [&] { return destroyAllHumanoids(voice); }},
        {"noooo.wav", [&] { return noooo(voice); }},
    };
    bool ok = true;
    for (const soundJob& job : jobs) {
        const std::string path = (folder / job.file).string();
        try {
            sound result = job.make();
            // One-shots start and stop at silence; loops must not be touched at their ends.
            if (!job.loop) fadeEdges(result, 0.001f, 0.012f);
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
