#include "records/runKeeper.hpp"

#include "base/screenResults.hpp"
#include "files/atomicFile.hpp"
#include "records/playerName.hpp"
#include "records/scoreTable.hpp"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <system_error>

namespace korvane {

namespace {

// True when the recording is kept.
bool keepRecording(const std::filesystem::path& path, const std::string& recording, std::ostream& err) {
    const auto failure = replaceFileAtomically(path, recording);
    if (failure) err << "Could not keep the run's recording in " << path.string() << ": " << *failure << std::endl;
    return !failure;
}

}  // namespace

runFiles gameRunFiles() { return {kScoresPath, "data/replays"}; }

std::string bestReplayName(int difficulty) { return "best-" + std::to_string(tableDifficulty(difficulty)) + ".rec"; }

std::string recordingDate(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    using std::chrono::system_clock;
    std::error_code error;
    const fs::file_time_type changed = fs::last_write_time(path, error);
    // A missing or unreadable file gives an empty date instead of an exception.
    if (error) return "";
    // The file clock need not be the system's: carried over through the time between them now.
    const auto since = changed - fs::file_time_type::clock::now();
    const system_clock::time_point when =
        system_clock::now() + std::chrono::duration_cast<system_clock::duration>(since);
    return utcTimestamp(system_clock::to_time_t(when));
}

int introductionsSeen(const runFiles& files) {
    const scoreReading reading = loadScores(files.scores);
    if (reading.problem) return 0;
    int seen = 0;
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty)
        for (const scoreEntry& run : reading.table.best(difficulty))
            seen = std::max(seen, run.loop > 1 ? kBossWave : run.wave);  // a later loop: all of them
    return seen;
}

std::optional<runEnding> finishRun(const runResult& run, int levelResult, const std::string& recording,
                                   const std::string& player, const runFiles& files, std::time_t now,
                                   std::ostream& err) {
    keepRecording(files.replays / kLastReplay, recording, err);
    if (levelResult != kLevelWon && levelResult != kLevelLost) return std::nullopt;
    // A practised run shows its score but is not ranked.
    if (run.practice) return runEnding{run, 0};
    const std::string best = bestReplayName(run.difficulty);
    scoreEntry entry = entryFor(run, now);
    // The row keeps the name it was played under, whatever the player is called later.
    if (isPlayerName(player)) entry.name = player;
    // The best run's recording is written under the table's lock, so a game beside this one
    // cannot put its own best in between, and before the table names it: a game stopped between
    // the two never leaves the table naming another run's recording.
    const int place = keepScore(files.scores, run.difficulty, entry, err, best,
                                [&] { return keepRecording(files.replays / best, recording, err); });
    return runEnding{run, place};
}

std::optional<runEnding> finishPracticeRun(runResult run, int levelResult, const std::string& recording,
                                           const runFiles& files, std::ostream& err) {
    keepRecording(files.replays / kPracticeReplay, recording, err);
    if (levelResult != kLevelWon && levelResult != kLevelLost) return std::nullopt;
    run.practice = true;
    return runEnding{run, 0};
}

}  // namespace korvane
