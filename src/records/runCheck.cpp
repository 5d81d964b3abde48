#include "records/runCheck.hpp"

#include <algorithm>

namespace korvane {

namespace {

// How a run ended, as the verdict says it.
std::string endingWords(const std::string& how) { return how == "left" ? "unfinished" : how; }

std::string waveWords(int wave) { return wave >= kBossWave ? "the boss" : "wave " + std::to_string(wave); }

std::string livesWords(int lives) { return groupedNumber(lives) + (lives == 1 ? " spare life" : " spare lives"); }

}  // namespace

std::string groupedNumber(int value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -static_cast<long long>(value) : value);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return negative ? "-" + digits : digits;
}

std::optional<std::string> replayDisagreement(const recording& run, const replayFindings& found) {
    const recordedEnd& said = run.end;
    const recordedEnd& got = found.end;
    if (got.how != said.how) return "the run ends " + endingWords(got.how) + ", not " + endingWords(said.how);
    if (got.score != said.score)
        return "the run ends with " + groupedNumber(got.score) + " points, not " + groupedNumber(said.score);
    if (got.wave != said.wave) return "the run ends at " + waveWords(got.wave) + ", not " + waveWords(said.wave);
    if (got.lives != said.lives)
        return "the run ends with " + livesWords(got.lives) + ", not " + groupedNumber(said.lives);
    if (got.steps != said.steps)
        return "the run ends at step " + groupedNumber(got.steps) + ", not " + groupedNumber(said.steps);
    if (found.firstDifference)
        return "the run's play leaves its check line at step " + groupedNumber(*found.firstDifference);
    if (!found.sameCuts) return "the run cuts other introductions short than it says";
    return std::nullopt;
}

}  // namespace korvane
