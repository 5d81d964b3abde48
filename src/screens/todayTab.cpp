/*
 * Turns one day and difficulty into the text of a page and a one-line report for tests. The
 * constructor does the lookups once, taking the day's seed and both lists of runs, and the text
 * methods only read those copies. Runs added to a board later therefore need a new tab to show.
 */
#include "screens/todayTab.hpp"
#include "language/translation.hpp"

#include "records/dailyRun.hpp"
#include "records/runCheck.hpp"
#include "records/scoreTable.hpp"

#include <algorithm>

namespace korvane {

namespace {

// One run of the day, one short line: "Ada: 41,230  boss  hold".
std::string dayRunLine(const boardRun& run, bool named) {
    const std::string wave =
        run.wave >= kBossWave ? trUtf8("boss") : fillUtf8(trUtf8("wave {1}"), {std::to_string(run.wave)});
    // Unnamed runs still begin with two spaces, because the line continues straight after "Your
    // best today:".
    return (named ? "  " + run.name + ": " : std::string("  ")) + groupedNumber(run.score) + "  " + wave +
           (run.heldFire ? "  " + trUtf8("hold") : std::string()) + "\n";
}

}  // namespace

// The boards are asked with m_difficulty, not the raw argument, so it must stay declared before
// m_own and m_friends.
todayTab::todayTab(const std::string& day, int difficulty, const runBoard& own, const runBoard& friends)
    : m_day(day),
      m_seed(daySeed(day)),
      m_difficulty(tableDifficulty(difficulty)),
      m_own(own.of(m_difficulty, day)),
      m_friends(friends.of(m_difficulty, day)) {}

// Counts every friend's run, even those beyond the kRunsListed that text() shows.
std::string todayTab::reportedWords() const {
    return "day " + m_day + " best " + std::to_string(m_own.empty() ? 0 : m_own.front().score) + " friends " +
           std::to_string(m_friends.size());
}

std::string todayTab::text() const {
    // Two blank lines keep the title as far down as the other pages' text.
    std::string text =
        "\n\n" + fillUtf8(trUtf8("Today's run, {1} (UTC): seed {2}"), {m_day, std::to_string(m_seed)}) + "\n";
    text +=
        fillUtf8(trUtf8("The same run for every game today, at {1}."), {trUtf8(difficultyName(m_difficulty))}) + "\n";
    // The front run is taken as the best, so this relies on the board's order.
    text += m_own.empty() ? trUtf8("Your best today: no run yet.") + "\n"
                          : trUtf8("Your best today:") + dayRunLine(m_own.front(), false);
    text += m_friends.empty() ? trUtf8("Friends today: none yet.") + "\n" : trUtf8("Friends today:") + "\n";
    // With five friends' runs the first two are listed; with one, just that one.
    for (std::size_t i = 0; i < std::min(m_friends.size(), kRunsListed); ++i) text += dayRunLine(m_friends[i], true);
    text += trUtf8("Return: play today's run");
    return text;
}

}  // namespace korvane
