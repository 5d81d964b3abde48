#pragma once
// The info screen's Today tab: today's run, the one every game plays alike today, from the
// day's seed. It names the day (UTC), the seed, the difficulty set on the options screen, the
// player's best runs of the day and the friends' runs of the same day and difficulty; Return (A)
// plays it.

#include "records/runBoard.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

class todayTab {
public:
    todayTab() = default;
    // The tab on `day` at `difficulty`, with the player's runs of the day and the friends'.
    todayTab(const std::string& day, int difficulty, const runBoard& own, const runBoard& friends);

    const std::string& day() const { return m_day; }
    std::uint32_t seed() const { return m_seed; }
    int difficulty() const { return m_difficulty; }
    // What the tab reports for tests: "day 2026-12-15 best 8100 friends 2" (best 0 before a run).
    std::string reportedWords() const;
    // The tab's body: the day, its seed and difficulty, the player's best run of the day and the
    // friends' best, and a hint.
    std::string text() const;

    // The most friends' runs the tab lists.
    static constexpr std::size_t kRunsListed = 2;

private:
    std::string m_day;
    std::uint32_t m_seed = 0;
    int m_difficulty = 1;
    std::vector<boardRun> m_own;
    std::vector<boardRun> m_friends;
};

}  // namespace korvane
