/*
 * Compares two runs, works out accuracy, and words a finished run for the closing screens from its
 * score, place and loops.
 */
#include "records/runResult.hpp"
#include "language/translation.hpp"

#include <algorithm>
#include <tuple>

namespace korvane {

bool runResult::operator==(const runResult& other) const {
    return std::tie(score, wave, lives, shots, hits, difficulty, practice, heldFire, loop, firstLoop) ==
           std::tie(other.score, other.wave, other.lives, other.shots, other.hits, other.difficulty, other.practice,
                    other.heldFire, other.loop, other.firstLoop);
}

int accuracyPercent(const runResult& run) {
    if (run.shots <= 0 || run.hits <= 0) return 0;
    // The product is taken in long long, as 100 times the hits can overflow an int. Division drops
    // the fraction: 2 hits in 3 shots give 66.
    return static_cast<int>(std::min<long long>(100, 100LL * run.hits / run.shots));
}

sf::String scoreLine(const runEnding& ending) {
    sf::String score = std::to_string(ending.run.score);
    // After the first loop the line says which loop the run reached.
    if (ending.run.loop > 1) score = fill(tr("{1} in loop {2}"), {score, std::to_string(ending.run.loop)});
    // Practice is tested before the place, so such a run never claims one; place 0 falls through
    // to the bare score.
    if (ending.run.practice) return fill(tr("Score {1} (practice)"), {score});
    if (ending.place == 1) return fill(tr("Score {1} - New best!"), {score});
    if (ending.place > 1) return fill(tr("Score {1} - place {2}"), {score, std::to_string(ending.place)});
    return fill(tr("Score {1}"), {score});
}

std::string loopsBeatenCaption(const runResult& run) {
    // A start past the loop reached is pulled back to it: 3 and 2 name loop 2 alone.
    const int first = std::min(run.firstLoop, run.loop);
    if (run.loop <= 1) return "";
    const std::string last = std::to_string(run.loop);
    if (first == run.loop) return fillUtf8(trUtf8("Loop {1} Beaten!!!"), {last});
    return fillUtf8(
        run.loop - first == 1 ? trUtf8("Loops {1} and {2} Beaten!!!") : trUtf8("Loops {1} to {2} Beaten!!!"),
        {std::to_string(first), last});
}

}  // namespace korvane
