#include "records/runResult.hpp"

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
    return static_cast<int>(std::min<long long>(100, 100LL * run.hits / run.shots));
}

std::string scoreLine(const runEnding& ending) {
    std::string line = "Score " + std::to_string(ending.run.score);
    if (ending.run.loop > 1) line += " in loop " + std::to_string(ending.run.loop);
    if (ending.run.practice) return line + " (practice)";
    if (ending.place == 1) return line + " - New best!";
    if (ending.place > 1) return line + " - place " + std::to_string(ending.place);
    return line;
}

std::string loopsBeatenCaption(const runResult& run) {
    const int first = std::min(run.firstLoop, run.loop);
    if (run.loop <= 1) return "";
    if (first == run.loop) return "Loop " + std::to_string(run.loop) + " Beaten!!!";
    return "Loops " + std::to_string(first) + (run.loop - first == 1 ? " and " : " to ") + std::to_string(run.loop) +
           " Beaten!!!";
}

}  // namespace korvane
