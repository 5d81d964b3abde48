/*
 * Tests what becomes of a run once it ends: the line of text shown for it, its accuracy in percent
 * and its place among the kept scores. The runs come from one small builder, and the fields it
 * does not set, difficulty among them, keep their defaults. The last test is a sequence on a
 * single score file, so its expected places hold only in the order the calls are made.
 */
#include "app/runResult.hpp"
#include "app/runKeeper.hpp"
#include "app/scoreTable.hpp"
#include "app/screenResults.hpp"
#include "support/testWindow.hpp"

#include <filesystem>
#include <iostream>

#include <gtest/gtest.h>

namespace {

using namespace korvane;
using korvane::testing::scopedRunFolder;

runResult runOf(int score, int shots, int hits, bool practice = false) {
    runResult run;
    run.score = score;
    run.shots = shots;
    run.hits = hits;
    run.practice = practice;
    return run;
}

TEST(ScoreLine, SaysTheScoreAndThePlaceOrThatItWasPractice) {
    struct lineCase {
        runEnding ending;
        const char* line;
    };
    const lineCase cases[] = {
        {{runOf(52300, 0, 0), 1}, "Score 52300 - New best!"},
        {{runOf(1200, 0, 0), 4}, "Score 1200 - place 4"},
        {{runOf(0, 0, 0), 0}, "Score 0"},  // not entered: below the ten best, or not kept
        {{runOf(90000, 0, 0, true), 0}, "Score 90000 (practice)"},
    };
    for (const lineCase& c : cases) EXPECT_EQ(scoreLine(c.ending), c.line) << c.line;
}

TEST(RunAccuracy, IsLandingsOverShotsInWholePercentAndNeverAboveAHundred) {
    EXPECT_EQ(accuracyPercent(runOf(0, 0, 0)), 0);
    // 2 of 3 is 66.67 percent; the expected 66 means the fraction is dropped, not rounded up to
    // 67.
    EXPECT_EQ(accuracyPercent(runOf(0, 3, 2)), 66);
    EXPECT_EQ(accuracyPercent(runOf(0, 2, 5)), 100);
    EXPECT_EQ(accuracyPercent(runOf(0, 0, 5)), 0);
}

TEST(FinishRun, RanksAWonOrLostRunShowsPracticeUnrankedAndKeepsNothingOfALeftOne) {
    scopedRunFolder folder;
    runResult run = runOf(700, 10, 4);
    run.difficulty = 2;
    const std::time_t now = 1797367267;
    EXPECT_FALSE(finishRun(run, kLevelLeft, kScoresPath, now, std::cerr));
    EXPECT_FALSE(std::filesystem::exists(kScoresPath));

    const std::optional<runEnding> won = finishRun(run, kLevelWon, kScoresPath, now, std::cerr);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->run, run);
    EXPECT_EQ(won->place, 1);
    EXPECT_EQ(finishRun(runOf(300, 10, 4), kLevelLost, kScoresPath, now, std::cerr)->place, 1);  // its own difficulty
    run.score = 500;
    // Second to the 700 already kept for difficulty 2; the 300 entered in between belongs to
    // difficulty 1 and does not count here.
    EXPECT_EQ(finishRun(run, kLevelLost, kScoresPath, now, std::cerr)->place, 2);

    const runResult practised = runOf(90000, 10, 4, true);
    const std::optional<runEnding> shown = finishRun(practised, kLevelWon, kScoresPath, now, std::cerr);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->place, 0);
    const scoreReading table = loadScores(kScoresPath);
    // The practice run has the default difficulty 1 too, where its 90000 would have come first, so
    // finding the 300 alone shows it was not entered.
    EXPECT_EQ(table.table.best(1).size(), 1u);
    EXPECT_EQ(table.table.best(1)[0].score, 300);
    ASSERT_EQ(table.table.best(2).size(), 2u);
    EXPECT_EQ(table.table.best(2)[0], entryFor(runOf(700, 10, 4), now));
}

}  // namespace
