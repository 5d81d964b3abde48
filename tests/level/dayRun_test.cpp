#include "base/screenResults.hpp"
#include "level/levelRig.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"
#include "level/tapePlayback.hpp"
#include "records/dailyRun.hpp"
#include "records/recording.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;

// 2026-12-15 23:59:50 and 2026-12-16 00:03:00, UTC.
constexpr std::time_t kBeforeMidnight = 1797379190;
constexpr std::time_t kAfterMidnight = 1797379380;

// The check lines of the first 1,200 steps of a run of `day` that the player leaves alone: the
// digests of the play, formation, shots and all.
std::vector<recordedCheck> firstStepsOf(const std::string& day) {
    levelRig rig(levelSettings{0, 0, 2});
    levelTape tape = levelTape::recorder(daySeed(day), "1.0", {&rig.fireClock, nullptr});
    levelScreen level(rig.window, nullptr, &tape);
    EXPECT_TRUE(level.start(rig.window));
    for (int step = 0; step < 1200 && level.step(rig.window, kTimePerFrame); ++step) {
        rig.fireClock.advance(kTimePerFrame);
        level.endSteps(rig.window);
    }
    return tape.finish(endOfRun(level.outcome(), levelScreen::result, tape.steps())).checks;
}

// The day's seed is the same function of the date in every build (the README gives it), so the
// same day plays the same first steps everywhere and another day plays others.
TEST(dayRun, theSameDayGivesTheSameSeedAndFirstStepsAndAnotherDayOthers) {
    EXPECT_EQ(daySeed("2026-12-15"), 4268992470u);
    EXPECT_EQ(daySeed("2026-12-16"), 4252214851u);
    EXPECT_EQ(startDayRun(kBeforeMidnight).seed, daySeed("2026-12-15"));
    const std::vector<recordedCheck> first = firstStepsOf("2026-12-15");
    ASSERT_EQ(first.size(), 20u);
    const std::vector<recordedCheck> again = firstStepsOf("2026-12-15");
    const std::vector<recordedCheck> other = firstStepsOf("2026-12-16");
    ASSERT_EQ(again.size(), first.size());
    ASSERT_EQ(other.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].digest, first[i].digest) << first[i].step;
    EXPECT_NE(other.back().digest, first.back().digest);
}

// A run started before midnight and ended after it counts for the day it started on: it is
// ranked in that day's table, not the next day's nor the all-time table, its time the end's.
TEST(dayRun, aRunStartedBeforeMidnightCountsForTheDayItStarted) {
    scopedRunFolder folder;
    const dayStart start = startDayRun(kBeforeMidnight);
    EXPECT_EQ(start.day, "2026-12-15");
    recording recorded;
    recorded.version = "1.0";
    recorded.seed = start.seed;
    recorded.day = start.day;
    recorded.difficulty = 2;
    recorded.end = {"lost", 8100, 3, 0, 14000};
    runResult run;
    run.score = 8100;
    run.wave = 3;
    run.difficulty = 2;
    std::ostringstream err;
    const auto ending = finishDayRun(run, kLevelLost, recorded, gameRunFiles(), gameDayFiles(), kAfterMidnight, err);
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->place, 1);
    EXPECT_EQ(err.str(), "");
    const boardReading days = loadBoard(gameDayFiles());
    ASSERT_EQ(days.board.of(2, "2026-12-15").size(), 1u);
    EXPECT_EQ(days.board.of(2, "2026-12-15").front().played, "2026-12-16T00:03:00Z");
    EXPECT_EQ(days.board.of(2, "2026-12-15").front().name, "You");
    EXPECT_TRUE(days.board.of(2, "2026-12-16").empty());
    EXPECT_TRUE(days.board.of(2).empty());
    EXPECT_FALSE(std::filesystem::exists(gameRunFiles().scores));
    EXPECT_TRUE(std::filesystem::exists(gameRunFiles().replays / kLastReplay));

    // A practised run of the day, and one left, are not ranked.
    run.practice = true;
    EXPECT_EQ(finishDayRun(run, kLevelLost, recorded, gameRunFiles(), gameDayFiles(), kAfterMidnight, err)->place, 0);
    EXPECT_EQ(finishDayRun(run, kLevelLeft, recorded, gameRunFiles(), gameDayFiles(), kAfterMidnight, err),
              std::nullopt);
}

// The thirty days kept reach back across months, years and leap days.
TEST(dayRun, theDaysKeptReachBackThirtyDaysOnTheCalendar) {
    EXPECT_EQ(oldestDayKept("2026-12-16"), "2026-11-17");
    EXPECT_EQ(oldestDayKept("2027-01-10"), "2026-12-12");
    EXPECT_EQ(oldestDayKept("2028-03-01"), "2028-02-01");
    EXPECT_EQ(dayBefore("2028-03-01", 1), "2028-02-29");
    EXPECT_EQ(dayBefore("2027-03-01", 1), "2027-02-28");
    EXPECT_EQ(utcDay(kAfterMidnight), "2026-12-16");
    for (const char* notADay : {"2026-02-30", "2026-13-01", "26-12-16", "2026-12-1x", ""}) EXPECT_FALSE(isDay(notADay));
    EXPECT_TRUE(isDay("2028-02-29"));
}

}  // namespace
