#include "records/runResult.hpp"
#include "language/translation.hpp"

#include <algorithm>
#include <tuple>

namespace korvane {

bool runResult::operator==(const runResult& other) const {
    return std::tie(score, wave, lives, shots, hits, difficulty, practice, heldFire) ==
           std::tie(other.score, other.wave, other.lives, other.shots, other.hits, other.difficulty, other.practice,
                    other.heldFire);
}

int accuracyPercent(const runResult& run) {
    if (run.shots <= 0 || run.hits <= 0) return 0;
    return static_cast<int>(std::min<long long>(100, 100LL * run.hits / run.shots));
}

sf::String scoreLine(const runEnding& ending) {
    const sf::String score = std::to_string(ending.run.score);
    if (ending.run.practice) return fill(tr("Score {1} (practice)"), {score});
    if (ending.place == 1) return fill(tr("Score {1} - New best!"), {score});
    if (ending.place > 1) return fill(tr("Score {1} - place {2}"), {score, std::to_string(ending.place)});
    return fill(tr("Score {1}"), {score});
}

}  // namespace korvane
