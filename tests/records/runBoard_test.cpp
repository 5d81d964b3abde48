#include "records/runBoard.hpp"

#include "support/englishOf.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;

boardRun boardEntry(int score, const std::string& name, int difficulty = 2, const std::string& day = "") {
    boardRun run;
    run.difficulty = difficulty;
    run.score = score;
    run.wave = 3;
    run.lives = 1;
    run.accuracy = 40;
    run.played = "2026-12-15T20:41:07Z";
    run.day = day;
    run.name = name;
    run.recording = boardRecordingName(name + std::to_string(score) + day);
    return run;
}

std::vector<int> boardScores(const std::vector<boardRun>& runs) {
    std::vector<int> scores;
    for (const boardRun& run : runs) scores.push_back(run.score);
    return scores;
}

const boardFiles kTestBoard{"data/friends", "friends"};

// Runs rank best first in the group of their difficulty and day, ten a group: equal scores keep
// the older run ahead, the eleventh leaves and one below the ten is not entered, a run without a
// point never is; the groups do not meet.
TEST(runBoard, runsRankAmongTenOfTheirDifficultyAndDay) {
    runBoard board;
    for (int i = 1; i <= 10; ++i) EXPECT_GT(board.enter(boardEntry(i * 100, "F" + std::to_string(i))), 0);
    EXPECT_EQ(board.enter(boardEntry(50, "Low")), 0);
    EXPECT_EQ(board.enter(boardEntry(0, "None", 1)), 0);
    std::optional<boardRun> left;
    EXPECT_EQ(board.enter(boardEntry(500, "Tie"), &left), 7);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->score, 100);
    EXPECT_EQ(board.enter(boardEntry(50, "Day", 2, "2026-12-15")), 1);
    EXPECT_EQ(board.enter(boardEntry(70, "Easy", 1)), 1);
    EXPECT_EQ(boardScores(board.of(2)), (std::vector<int>{1000, 900, 800, 700, 600, 500, 500, 400, 300, 200}));
    EXPECT_EQ(board.of(2)[6].name, "Tie");
    EXPECT_EQ(boardScores(board.of(2, "2026-12-15")), std::vector<int>{50});
    EXPECT_EQ(boardScores(board.of(1)), std::vector<int>{70});
    EXPECT_EQ(board.placeOf(boardEntry(500, "Tie").recording), 7);
    EXPECT_EQ(board.dropDaysBefore("2026-12-16").size(), 1u);
    EXPECT_TRUE(board.of(2, "2026-12-15").empty());
}

// A friend's run is kept once with its recording, however often it is offered; one pushed out of
// the ten leaves with its recording, as do the runs of days no longer kept; all of it is read
// back as it was by a game started afresh.
TEST(runBoard, aRunIsKeptOnceWithItsRecordingAndSurvivesARestart) {
    scopedRunFolder folder;
    std::ostringstream err;
    const boardRun first = boardEntry(41230, "Ada");
    boardKeeping kept = keepOnBoard(kTestBoard, first, "the recording\n", "2026-11-16", err);
    EXPECT_EQ(kept.place, 1);
    EXPECT_FALSE(kept.alreadyKept);
    EXPECT_EQ(folder.read("data/friends/" + first.recording), "the recording\n");
    kept = keepOnBoard(kTestBoard, first, "the recording\n", "2026-11-16", err);
    EXPECT_EQ(kept.place, 1);
    EXPECT_TRUE(kept.alreadyKept);

    const boardRun old = boardEntry(900, "Old", 2, "2026-11-20");
    EXPECT_EQ(keepOnBoard(kTestBoard, old, "old\n", "2026-11-16", err).place, 1);
    for (int i = 1; i <= 10; ++i)
        EXPECT_GT(
            keepOnBoard(kTestBoard, boardEntry(i * 1000, "F" + std::to_string(i)), "r\n", "2026-11-16", err).place, 0);
    // The lowest of eleven left, with its recording; so did the run of a day now too old.
    EXPECT_EQ(keepOnBoard(kTestBoard, boardEntry(500, "Low"), "r\n", "2026-11-21", err).place, 0);
    EXPECT_FALSE(std::filesystem::exists("data/friends/" + boardEntry(1000, "F1").recording));
    EXPECT_FALSE(std::filesystem::exists("data/friends/" + old.recording));
    EXPECT_TRUE(std::filesystem::exists("data/friends/" + first.recording));
    EXPECT_EQ(err.str(), "");

    const boardReading again = loadBoard(kTestBoard);
    ASSERT_EQ(again.problem, std::nullopt);
    ASSERT_EQ(again.board.of(2).size(), kBoardRunsKept);
    EXPECT_EQ(again.board.of(2).front(), first);
    EXPECT_EQ(again.board.of(2).back().score, 2000);
    EXPECT_TRUE(again.board.of(2, "2026-11-20").empty());
    std::istringstream text(writeBoard(again.board, "friends"));
    EXPECT_EQ(readBoard(text, "friends").board.all(), again.board.all());
}

// A damaged table says where, and is set aside in one line before a new one starts with the run.
TEST(runBoard, aDamagedTableIsRefusedAndSetAside) {
    const std::string line = "2 41230 4 2 40 2026-12-15T20:41:07Z tap - 0123456789abcdef.rec Ada Lovelace\n";
    struct damaged {
        std::string text;
        std::string problem;
    };
    const std::vector<damaged> cases = {
        {"korvane friends 1\n" + line + "end\n", ""},
        {"korvane friends 1\n" + line, "truncated"},
        {"korvane days 1\n" + line + "end\n", "not a table of runs"},
        {"korvane friends 2\nend\n", "version 2, not 1"},
        {"korvane friends 1\n2 41230 4 2 40 - tap - 0123456789abcdef.rec\nend\n", "line 2: not ten fields"},
        {"korvane friends 1\n2 41230 5 2 40 - tap - 0123456789abcdef.rec Ada\nend\n", "line 2: bad wave"},
        {"korvane friends 1\n2 41230 4 2 40 - tap 2026-2-1 0123456789abcdef.rec Ada\nend\n", "line 2: bad day"},
        {"korvane friends 1\n2 41230 4 2 40 - tap - ../scores Ada\nend\n", "line 2: bad recording name"},
        {"korvane friends 1\n2 41230 4 2 40 - tap - 0123456789abcdef.rec Zo\xc3\xab\nend\n", "line 2: bad name"},
        {"korvane friends 1\n" + line + line + "end\n", "line 3: a run listed twice"},
        {"korvane friends 1\n2 4 4 2 40 - tap - 0123456789abcdee.rec A\n" + line + "end\n", "line 3: out of order"},
    };
    for (const damaged& c : cases) {
        std::istringstream stream(c.text);
        const boardReading reading = readBoard(stream, "friends");
        EXPECT_EQ(korvane::testing::englishOf(reading.problem).value_or(""), c.problem) << c.text;
    }

    scopedRunFolder folder;
    folder.write("data/friends/runs", "korvane friends 1\n" + line);
    std::ostringstream err;
    EXPECT_EQ(keepOnBoard(kTestBoard, boardEntry(100, "Bo"), "r\n", "2026-11-16", err).place, 1);
    EXPECT_EQ(lines(err.str()), std::vector<std::string>{"The table data/friends/runs is damaged (truncated); kept as "
                                                         "data/friends/runs.bad, starting a new one"});
    EXPECT_EQ(loadBoard(kTestBoard).board.all().size(), 1u);
}

}  // namespace
