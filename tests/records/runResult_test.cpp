#include "records/runResult.hpp"
#include "base/screenResults.hpp"
#include "records/runKeeper.hpp"
#include "records/scoreTable.hpp"
#include "support/smallDisk.hpp"
#include "support/testWindow.hpp"

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace korvane;
using korvane::testing::lines;
using korvane::testing::scopedRunFolder;
using korvane::testing::scopedSmallDisk;

runResult runOf(int score, int shots, int hits, bool practice = false) {
    runResult run;
    run.score = score;
    run.shots = shots;
    run.hits = hits;
    run.practice = practice;
    return run;
}

// The cases rest on the ending's place: 1 is a new best, a higher number is named, and 0 leaves
// the score bare. A practice run says so instead.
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

TEST(ScoreLine, NamesTheLoopReachedAfterTheFirst) {
    runResult run = runOf(612000, 0, 0);
    run.loop = 2;
    EXPECT_EQ(scoreLine({run, 1}), "Score 612000 in loop 2 - New best!");
    run.practice = true;
    EXPECT_EQ(scoreLine({run, 0}), "Score 612000 in loop 2 (practice)");
    run.loop = 1;
    EXPECT_EQ(scoreLine({run, 0}), "Score 612000 (practice)");
}

TEST(LoopsBeatenCaption, NamesTheLoopsFromTheFirstPlayedToTheLastBeaten) {
    struct captionCase {
        int firstLoop, loop;
        const char* caption;
    };
    const captionCase cases[] = {
        {1, 1, ""},  // the first loop alone keeps the game's own caption
        {1, 3, "Loops 1 to 3 Beaten!!!"},
        {1, 2, "Loops 1 and 2 Beaten!!!"},  // won with the practice key in loop 2
        {2, 3, "Loops 2 and 3 Beaten!!!"},
        {3, 3, "Loop 3 Beaten!!!"},
    };
    for (const captionCase& c : cases) {
        runResult run;
        run.firstLoop = c.firstLoop;
        run.loop = c.loop;
        EXPECT_EQ(loopsBeatenCaption(run), c.caption) << c.firstLoop << " to " << c.loop;
    }
}

TEST(RunAccuracy, IsLandingsOverShotsInWholePercentAndNeverAboveAHundred) {
    EXPECT_EQ(accuracyPercent(runOf(0, 0, 0)), 0);
    // Two landings from three shots are 66.67 percent, cut down to 66 rather than rounded. Without
    // shots the result is 0 whatever the landings, so nothing is divided by zero.
    EXPECT_EQ(accuracyPercent(runOf(0, 3, 2)), 66);
    EXPECT_EQ(accuracyPercent(runOf(0, 2, 5)), 100);
    EXPECT_EQ(accuracyPercent(runOf(0, 0, 5)), 0);
}

// A practice run keeps its own recording and never reaches the table, won, lost or left.
TEST(FinishRun, APracticeRunKeepsItsRecordingApartAndIsNeverRanked) {
    scopedRunFolder folder;
    const runFiles files{kScoresPath, "data/replays"};
    EXPECT_FALSE(finishPracticeRun(runOf(100, 1, 1), kLevelLeft, "left", files, std::cerr));
    EXPECT_EQ(folder.read("data/replays/practice.rec"), "left");
    for (const int ending : {kLevelWon, kLevelLost}) {
        const std::optional<runEnding> shown = finishPracticeRun(runOf(90000, 10, 4), ending, "won", files, std::cerr);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->place, 0);
        EXPECT_TRUE(shown->run.practice);
        EXPECT_EQ(scoreLine(*shown), "Score 90000 (practice)");
    }
    EXPECT_EQ(folder.read("data/replays/practice.rec"), "won");
    EXPECT_FALSE(std::filesystem::exists(kScoresPath));
    EXPECT_FALSE(std::filesystem::exists("data/replays/last.rec"));
    EXPECT_FALSE(std::filesystem::exists("data/replays/best-1.rec"));
}

TEST(FinishRun, KeepsTheRecordingRanksAWonOrLostRunAndShowsPracticeUnranked) {
    scopedRunFolder folder;
    const runFiles files{kScoresPath, "data/replays"};
    runResult run = runOf(700, 10, 4);
    run.difficulty = 2;
    const std::time_t now = 1797367267;
    EXPECT_FALSE(finishRun(run, kLevelLeft, "left run", "", files, now, std::cerr));
    EXPECT_FALSE(std::filesystem::exists(kScoresPath));
    EXPECT_EQ(folder.read("data/replays/last.rec"), "left run");

    const std::optional<runEnding> won = finishRun(run, kLevelWon, "first", "", files, now, std::cerr);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->run, run);
    EXPECT_EQ(won->place, 1);
    EXPECT_EQ(finishRun(runOf(300, 10, 4), kLevelLost, "easy", "", files, now, std::cerr)->place, 1);  // its own table
    run.score = 500;
    EXPECT_EQ(finishRun(run, kLevelLost, "second", "", files, now, std::cerr)->place, 2);
    run.score = 900;
    EXPECT_EQ(finishRun(run, kLevelLost, "new best", "", files, now, std::cerr)->place, 1);

    // A run without a point shows its score but takes no place, and the table keeps its runs.
    const std::optional<runEnding> pointless =
        finishRun(runOf(0, 10, 0), kLevelLost, "nothing", "", files, now, std::cerr);
    ASSERT_TRUE(pointless);
    EXPECT_EQ(pointless->place, 0);
    EXPECT_EQ(scoreLine(*pointless), "Score 0");
    EXPECT_EQ(loadScores(kScoresPath).table.best(1).size(), 1u);

    const runResult practised = runOf(90000, 10, 4, true);
    const std::optional<runEnding> shown = finishRun(practised, kLevelWon, "practice", "", files, now, std::cerr);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->place, 0);

    // The last run's recording, and the best run's of each difficulty, named by its entry alone.
    EXPECT_EQ(folder.read("data/replays/last.rec"), "practice");
    EXPECT_EQ(folder.read("data/replays/best-2.rec"), "new best");
    EXPECT_EQ(folder.read("data/replays/best-1.rec"), "easy");
    const scoreReading table = loadScores(kScoresPath);
    ASSERT_EQ(table.table.best(2).size(), 3u);
    EXPECT_EQ(table.table.best(2)[0].score, 900);
    EXPECT_EQ(table.table.best(2)[0].replay, "best-2.rec");
    EXPECT_EQ(table.table.best(2)[1].replay, "-");
    EXPECT_EQ(table.table.best(2)[2].replay, "-");
    EXPECT_EQ(table.table.best(1)[0].replay, "best-1.rec");
}

}  // namespace

namespace {

// How far a player has watched the introductions whole, from the runs the table keeps: a new
// player none, then the furthest wave any ranked run reached (a run reaching the boss, his too);
// a table that cannot be read tells nothing.
TEST(IntroductionsSeen, FollowTheFurthestRankedRun) {
    struct seenCase {
        const char* name;
        const char* table;  // nullptr: no file
        int seen;
    };
    const seenCase cases[] = {
        {"new player", nullptr, 0},
        {"lost in wave 2", "korvane scores 1\n1 500 2 1 50 2026-12-15T20:41:07Z -\nend\n", 2},
        {"the best of several",
         "korvane scores 1\n0 900 1 0 5 2026-12-15T20:41:07Z -\n3 50 3 0 5 2026-12-15T20:41:07Z -\nend\n", 3},
        {"reached the boss", "korvane scores 2\n1 500 4 1 50 2026-12-15T20:41:07Z - hold\nend\n", 4},
        {"damaged", "korvane scores 1\n1 500 4 1 50\nend\n", 0},
    };
    for (const seenCase& c : cases) {
        scopedRunFolder folder;
        if (c.table) folder.write("data/scores", c.table);
        EXPECT_EQ(introductionsSeen(gameRunFiles()), c.seen) << c.name;
    }
}

// The best run's recording is written before the table that names it: with no room left for
// the table, the recording beside it is kept all the same, and the table names no run.
TEST(FinishRun, KeepsTheBestRunsRecordingBeforeTheTableThatNamesIt) {
    scopedRunFolder folder;
    scopedSmallDisk disk("data");
    if (!disk.mounted()) GTEST_SKIP() << "no small disk to fill: " << disk.problem();
    folder.write("data/scores.lock", "");
    disk.fill();
    const runFiles files{kScoresPath, "replays"};
    std::ostringstream said;
    const std::optional<runEnding> ending = finishRun(runOf(700, 10, 4), kLevelWon, "the best run", "", files, 0, said);
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->place, 0);
    EXPECT_EQ(lines(said.str()),
              std::vector<std::string>{"Could not save the score to data/scores: No space left on device"});
    EXPECT_EQ(folder.read("replays/best-1.rec"), "the best run");
    EXPECT_FALSE(std::filesystem::exists(kScoresPath));
}

// A ranked run keeps the name the player had when it was ranked, whatever the player is called
// later; a run of a player without a name (or with none a player's file may hold) carries none,
// and a table of such runs keeps the version it had.
TEST(FinishRun, ARankedRunCarriesTheNameItWasPlayedUnder) {
    scopedRunFolder folder;
    const std::time_t now = 1797367267;
    ASSERT_EQ(finishRun(runOf(500, 10, 4), kLevelLost, "before the name", "", gameRunFiles(), now, std::cerr)->place,
              1);
    EXPECT_EQ(folder.read("data/scores"), "korvane scores 1\n1 500 1 0 40 2026-12-15T20:41:07Z best-1.rec\nend\n");
    ASSERT_EQ(finishRun(runOf(700, 10, 4), kLevelWon, "Ada's", "Ada Lovelace", gameRunFiles(), now, std::cerr)->place,
              1);
    ASSERT_EQ(finishRun(runOf(600, 10, 4), kLevelLost, "renamed", "Bo", gameRunFiles(), now, std::cerr)->place, 2);
    ASSERT_EQ(finishRun(runOf(550, 10, 4), kLevelLost, "odd name", "Ada!", gameRunFiles(), now, std::cerr)->place, 3);
    const scoreReading table = loadScores(kScoresPath);
    ASSERT_FALSE(table.problem) << *table.problem;
    std::vector<std::string> names;
    for (const scoreEntry& run : table.table.best(1)) names.push_back(std::to_string(run.score) + " " + run.name);
    EXPECT_EQ(names, (std::vector<std::string>{"700 Ada Lovelace", "600 Bo", "550 ", "500 "}));
    EXPECT_NE(folder.read("data/scores").find(" best-1.rec tap 1 Ada Lovelace\n"), std::string::npos);
}

// A run played with hold to fire is ranked among the others, marked.
TEST(FinishRun, RanksARunPlayedWithHoldToFireMarked) {
    scopedRunFolder folder;
    runResult run = runOf(700, 10, 4);
    run.heldFire = true;
    ASSERT_EQ(finishRun(run, kLevelLost, "held", "", gameRunFiles(), 1797367267, std::cerr)->place, 1);
    const scoreReading table = loadScores(kScoresPath);
    ASSERT_EQ(table.table.best(1).size(), 1u);
    EXPECT_TRUE(table.table.best(1)[0].heldFire);
}

}  // namespace
