#include "records/runCheck.hpp"

#include "language/translation.hpp"

#include <algorithm>

namespace korvane {

namespace {

// How a run ended, as the verdict says it.
phrase endingWords(const std::string& how) {
    // TRANSLATORS: how a run ended, in "the run ends {1}, not {2}".
    if (how == "won") return phrase(N_("won"));
    // TRANSLATORS: how a run ended, in "the run ends {1}, not {2}".
    if (how == "lost") return phrase(N_("lost"));
    // TRANSLATORS: how a run ended (the player left it), in "the run ends {1}, not {2}".
    if (how == "left") return phrase(N_("unfinished"));
    return how;
}

phrase waveWords(int wave) {
    // TRANSLATORS: where a run ended, in "the run ends at {1}, not {2}".
    return wave >= kBossWave ? phrase(N_("the boss")) : phrase(N_("wave {1}"), {std::to_string(wave)});
}

}  // namespace

std::string groupedNumber(int value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -static_cast<long long>(value) : value);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return negative ? "-" + digits : digits;
}

std::optional<phrase> replayDisagreement(const recording& run, const replayFindings& found) {
    const recordedEnd& said = run.end;
    const recordedEnd& got = found.end;
    const auto count = [](int value) { return static_cast<unsigned long>(std::max(value, 0)); };
    if (got.how != said.how)
        return phrase(N_("the run ends {1}, not {2}"), {endingWords(got.how), endingWords(said.how)});
    if (got.score != said.score)
        return countedPhrase("the run ends with {1} points, not {2}", "the run ends with {1} points, not {2}",
                             count(got.score), {groupedNumber(got.score), groupedNumber(said.score)});
    if (got.wave != said.wave)
        return phrase(N_("the run ends at {1}, not {2}"), {waveWords(got.wave), waveWords(said.wave)});
    if (got.lives != said.lives)
        return countedPhrase("the run ends with {1} spare life, not {2}", "the run ends with {1} spare lives, not {2}",
                             count(got.lives), {groupedNumber(got.lives), groupedNumber(said.lives)});
    if (got.steps != said.steps)
        return phrase(N_("the run ends at step {1}, not {2}"), {groupedNumber(got.steps), groupedNumber(said.steps)});
    if (found.firstDifference)
        return phrase(N_("the run's play leaves its check line at step {1}"), {groupedNumber(*found.firstDifference)});
    if (!found.sameCuts) return phrase(N_("the run cuts other introductions short than it says"));
    return std::nullopt;
}

}  // namespace korvane
