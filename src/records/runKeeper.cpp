#include "records/runKeeper.hpp"

#include "base/atomicFile.hpp"
#include "base/screenResults.hpp"
#include "records/scoreTable.hpp"

#include <ostream>

namespace korvane {

namespace {

void keepRecording(const std::filesystem::path& path, const std::string& recording, std::ostream& err) {
    if (const auto failure = replaceFileAtomically(path, recording))
        err << "Could not keep the run's recording in " << path.string() << ": " << *failure << std::endl;
}

}  // namespace

runFiles gameRunFiles() { return {kScoresPath, "data/replays"}; }

std::string bestReplayName(int difficulty) { return "best-" + std::to_string(tableDifficulty(difficulty)) + ".rec"; }

std::optional<runEnding> finishRun(const runResult& run, int levelResult, const std::string& recording,
                                   const runFiles& files, std::time_t now, std::ostream& err) {
    keepRecording(files.replays / kLastReplay, recording, err);
    if (levelResult != kLevelWon && levelResult != kLevelLost) return std::nullopt;
    // A practised run shows its score but is not ranked.
    if (run.practice) return runEnding{run, 0};
    const std::string best = bestReplayName(run.difficulty);
    const int place = keepScore(files.scores, run.difficulty, entryFor(run, now), err, best);
    if (place == 1) keepRecording(files.replays / best, recording, err);
    return runEnding{run, place};
}

}  // namespace korvane
