#include "app/runKeeper.hpp"

#include "app/scoreTable.hpp"
#include "app/screenResults.hpp"

namespace korvane {

std::optional<runEnding> finishRun(const runResult& run, int levelResult, const std::filesystem::path& scores,
                                   std::time_t now, std::ostream& err) {
    if (levelResult != kLevelWon && levelResult != kLevelLost) return std::nullopt;
    // A practised run shows its score but is not ranked.
    if (run.practice) return runEnding{run, 0};
    return runEnding{run, keepScore(scores, run.difficulty, entryFor(run, now), err)};
}

}  // namespace korvane
