#include "records/scoreTable.hpp"

#include "files/fileLock.hpp"
#include "support/englishOf.hpp"
#include "support/gamesAtOnce.hpp"
#include "support/smallDisk.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;
namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kNoWait{0};

// Wave 3, one life and 40 percent are fillers; the ranking tests vary the score and sometimes the
// date.
scoreEntry entryOf(int score, const std::string& when = "2026-12-15T20:41:07Z") {
    return scoreEntry{score, 3, 1, 40, when, "-"};
}

// Each line starts with the difficulty, followed by score, wave, lives, accuracy, date and replay
// name. The two runs of 9000 have the later date first: equal scores keep the order of the file
// and are not sorted by date, or the text written back would differ.
const std::string kValidFile =
    "korvane scores 1\n"
    "0 9000 4 2 63 2026-12-15T20:41:07Z best-0.rec\n"
    "0 9000 2 0 12 2026-12-14T08:00:00Z -\n"
    "2 150 1 0 5 2026-01-02T03:04:05Z -\n"
    "end\n";

TEST(ScoreFile, WritesWhatItReadsBack) {
    std::istringstream file(kValidFile);
    const scoreReading reading = readScores(file);
    ASSERT_FALSE(reading.problem) << *reading.problem;
    ASSERT_EQ(reading.table.best(0).size(), 2u);
    EXPECT_EQ(reading.table.best(0)[0], (scoreEntry{9000, 4, 2, 63, "2026-12-15T20:41:07Z", "best-0.rec"}));
    EXPECT_EQ(reading.table.best(2).size(), 1u);
    EXPECT_TRUE(reading.table.best(1).empty());
    EXPECT_EQ(writeScores(reading.table), kValidFile);
}

// Runs without a point, which an older game ranked, are read as the game enters runs now: left
// out, and gone from the file the next ranked run writes.
TEST(ScoreFile, LeavesOutRunsWithoutAPoint) {
    std::istringstream file(
        "korvane scores 1\n"
        "0 9000 4 2 63 2026-12-15T20:41:07Z best-0.rec\n"
        "0 0 1 0 0 2026-12-16T08:00:00Z -\n"
        "0 0 1 0 0 2026-12-17T08:00:00Z -\n"
        "2 150 1 0 5 2026-01-02T03:04:05Z -\n"
        "2 0 1 0 0 2026-12-16T08:00:00Z -\n"
        "end\n");
    const scoreReading reading = readScores(file);
    ASSERT_FALSE(reading.problem) << *reading.problem;
    EXPECT_EQ(writeScores(reading.table),
              "korvane scores 1\n"
              "0 9000 4 2 63 2026-12-15T20:41:07Z best-0.rec\n"
              "2 150 1 0 5 2026-01-02T03:04:05Z -\n"
              "end\n");
}

// Each damaged text is refused with its reason, and nothing of it is taken.
// A run played with hold to fire takes its place among the tapped ones, marked: the table then
// writes version 2, every line saying how its run fired, and reads back the same; with that run
// gone from the table it is version 1 again.
TEST(ScoreFile, MarksRunsPlayedWithHoldToFire) {
    std::istringstream file(kValidFile);
    scoreTable table = readScores(file).table;
    scoreEntry held = entryOf(9500);
    held.heldFire = true;
    EXPECT_EQ(table.enter(0, held), 1);
    const std::string written = writeScores(table);
    EXPECT_EQ(written,
              "korvane scores 2\n"
              "0 9500 3 1 40 2026-12-15T20:41:07Z - hold\n"
              "0 9000 4 2 63 2026-12-15T20:41:07Z best-0.rec tap\n"
              "0 9000 2 0 12 2026-12-14T08:00:00Z - tap\n"
              "2 150 1 0 5 2026-01-02T03:04:05Z - tap\n"
              "end\n");
    std::istringstream again(written);
    const scoreReading reading = readScores(again);
    ASSERT_FALSE(reading.problem) << *reading.problem;
    EXPECT_EQ(reading.table.best(0).front(), held);
    EXPECT_FALSE(reading.table.best(0)[1].heldFire);
    EXPECT_NE(describeTable(reading.table, 0).find("2026-12-15T20:41:07Z  hold to fire\n"), std::string::npos);

    for (int i = 0; i < 10; ++i) table.enter(0, entryOf(20000));  // the held run drops out
    EXPECT_EQ(writeScores(table).rfind("korvane scores 1\n", 0), 0u);

    // Each version's lines are its own.
    for (const auto& [text, problem] :
         {std::pair<std::string, std::string>{"korvane scores 2\n1 500 2 1 50 2026-12-15T20:41:07Z -\nend\n",
                                              "line 2: not eight fields"},
          {"korvane scores 2\n1 500 2 1 50 2026-12-15T20:41:07Z - often\nend\n", "line 2: bad firing"},
          {"korvane scores 1\n1 500 2 1 50 2026-12-15T20:41:07Z - hold\nend\n", "line 2: not seven fields"}}) {
        std::istringstream damaged(text);
        EXPECT_EQ(korvane::testing::englishOf(readScores(damaged).problem), problem) << text;
    }
}

// A run that reached a later loop ranks among the others, its loop on its row: the table then
// writes version 3, every line ending in how its run fired and the loop it reached, and reads
// back the same; with that run gone it is the version its other runs need again.
TEST(ScoreFile, ShowsTheLoopARunReachedInTheThirdVersion) {
    std::istringstream file(kValidFile);
    scoreTable table = readScores(file).table;
    scoreEntry looped = entryOf(612000);
    looped.wave = 2;
    looped.loop = 2;
    EXPECT_EQ(table.enter(0, looped), 1);
    const std::string written = writeScores(table);
    EXPECT_EQ(written,
              "korvane scores 3\n"
              "0 612000 2 1 40 2026-12-15T20:41:07Z - tap 2\n"
              "0 9000 4 2 63 2026-12-15T20:41:07Z best-0.rec tap 1\n"
              "0 9000 2 0 12 2026-12-14T08:00:00Z - tap 1\n"
              "2 150 1 0 5 2026-01-02T03:04:05Z - tap 1\n"
              "end\n");
    std::istringstream again(written);
    const scoreReading reading = readScores(again);
    ASSERT_FALSE(reading.problem) << *reading.problem;
    EXPECT_EQ(reading.table.best(0).front(), looped);
    EXPECT_EQ(reading.table.best(0)[1].loop, 1);
    EXPECT_NE(describeTable(reading.table, 0).find("1.  612000  loop 2 wave 2  lives 1"), std::string::npos);
    EXPECT_NE(describeTable(reading.table, 0).find("2.  9000  the boss  lives 2"), std::string::npos);

    for (int i = 0; i < 10; ++i) table.enter(0, entryOf(700000));  // the loop run drops out
    EXPECT_EQ(writeScores(table).rfind("korvane scores 1\n", 0), 0u);

    for (const auto& [text, problem] :
         {std::pair<std::string, std::string>{"korvane scores 3\n1 500 2 1 50 2026-12-15T20:41:07Z - tap\nend\n",
                                              "line 2: not nine fields"},
          {"korvane scores 3\n1 500 2 1 50 2026-12-15T20:41:07Z - tap 4\nend\n", "line 2: bad loop"},
          {"korvane scores 3\n1 500 2 1 50 2026-12-15T20:41:07Z - tap 0\nend\n", "line 2: bad loop"},
          {"korvane scores 2\n1 500 2 1 50 2026-12-15T20:41:07Z - tap 2\nend\n", "line 2: not eight fields"}}) {
        std::istringstream damaged(text);
        EXPECT_EQ(korvane::testing::englishOf(readScores(damaged).problem), problem) << text;
    }
}

// A run that carries its player's name ranks among the others, the name on its row in
// `korvane --scores`: the table then writes version 4, every line with the nine fields of version
// 3 and a named run's going on with its name, spaces and all, and reads back the same; with the
// named run gone it is the version its other runs need again. A name is held to the rule of the
// player's own file.
TEST(ScoreFile, KeepsTheNameARunCarriesInTheFourthVersion) {
    std::istringstream file(kValidFile);
    scoreTable table = readScores(file).table;
    scoreEntry named = entryOf(9500);
    named.name = "Ada Lovelace";
    EXPECT_EQ(table.enter(0, named), 1);
    scoreEntry held = entryOf(100);
    held.heldFire = true;
    held.name = "-";
    EXPECT_EQ(table.enter(2, held), 2);
    const std::string written = writeScores(table);
    EXPECT_EQ(written,
              "korvane scores 4\n"
              "0 9500 3 1 40 2026-12-15T20:41:07Z - tap 1 Ada Lovelace\n"
              "0 9000 4 2 63 2026-12-15T20:41:07Z best-0.rec tap 1\n"
              "0 9000 2 0 12 2026-12-14T08:00:00Z - tap 1\n"
              "2 150 1 0 5 2026-01-02T03:04:05Z - tap 1\n"
              "2 100 3 1 40 2026-12-15T20:41:07Z - hold 1 -\n"
              "end\n");
    std::istringstream again(written);
    const scoreReading reading = readScores(again);
    ASSERT_FALSE(reading.problem) << *reading.problem;
    EXPECT_EQ(reading.table.best(0).front(), named);
    EXPECT_EQ(reading.table.best(0)[1].name, "");
    EXPECT_EQ(reading.table.best(2)[1], held);
    EXPECT_NE(describeTable(reading.table, 0).find("1.  Ada Lovelace  9500  wave 3  lives 1"), std::string::npos);
    EXPECT_NE(describeTable(reading.table, 0).find("2.  9000  the boss  lives 2"), std::string::npos);

    for (int i = 0; i < 10; ++i) table.enter(0, entryOf(20000));  // Ada's run drops out
    EXPECT_EQ(writeScores(table).rfind("korvane scores 4\n", 0), 0u);
    for (int i = 0; i < 10; ++i) table.enter(2, entryOf(20000));  // and the one of "-"
    EXPECT_EQ(writeScores(table).rfind("korvane scores 1\n", 0), 0u);

    const std::string line = "1 500 2 1 50 2026-12-15T20:41:07Z - tap 1";
    for (const auto& [text, problem] : {
             std::pair<std::string, std::string>{"korvane scores 4\n" + line + " Ada!\nend\n", "line 2: bad name"},
             {"korvane scores 4\n" + line + " \nend\n", "line 2: bad name"},
             {"korvane scores 4\n" + line + "  Ada\nend\n", "line 2: bad name"},
             {"korvane scores 4\n" + line + " Ada \nend\n", "line 2: bad name"},
             {"korvane scores 4\n" + line + " Ada Lovelace1\nend\n", "line 2: bad name"},
             {"korvane scores 4\n" + line + " Ada\n" + line + " Bo\tJ\nend\n", "line 3: bad name"},
             {"korvane scores 4\n1 500 2 1 50 2026-12-15T20:41:07Z - tap\nend\n", "line 2: not nine fields"},
             {"korvane scores 4\n1 500 2 1 50 2026-12-15T20:41:07Z - tap Ada\nend\n", "line 2: bad loop"},
             {"korvane scores 3\n" + line + " Ada\nend\n", "line 2: not nine fields"},
         }) {
        std::istringstream damaged(text);
        const scoreReading refused = readScores(damaged);
        EXPECT_EQ(englishOf(refused.problem), problem) << text;
        EXPECT_TRUE(refused.table.empty()) << text;
    }
}

// A table written by an earlier version of the game reads as it always did, no run of it named,
// and a table without a named run is written back byte for byte.
TEST(ScoreFile, OlderTablesReadAsBeforeAndWriteBackTheSameBytes) {
    const char* const tables[] = {
        "korvane scores 1\n0 9000 4 2 63 2026-12-15T20:41:07Z best-0.rec\n2 150 1 0 5 2026-01-02T03:04:05Z -\nend\n",
        "korvane scores 2\n0 9000 4 2 63 2026-12-15T20:41:07Z best-0.rec hold\n"
        "2 150 1 0 5 2026-01-02T03:04:05Z - tap\nend\n",
        "korvane scores 3\n0 612000 2 1 40 2026-12-15T20:41:07Z best-0.rec tap 2\n"
        "2 150 1 0 5 2026-01-02T03:04:05Z - hold 1\nend\n",
    };
    for (const char* text : tables) {
        std::istringstream file(text);
        const scoreReading reading = readScores(file);
        ASSERT_FALSE(reading.problem) << *reading.problem << "\n" << text;
        ASSERT_EQ(reading.table.best(0).size(), 1u) << text;
        ASSERT_EQ(reading.table.best(2).size(), 1u) << text;
        EXPECT_EQ(reading.table.best(0)[0].name, "") << text;
        EXPECT_EQ(reading.table.best(2)[0].name, "") << text;
        EXPECT_EQ(writeScores(reading.table), text);
    }
}

TEST(ScoreFile, DamagedTextsAreRefusedWithTheirReason) {
    const std::string head = "korvane scores 1\n";
    const std::string entry = "1 500 2 1 50 2026-12-15T20:41:07Z -\n";
    struct damage {
        std::string text;
        const char* problem;
    };
    const damage cases[] = {
        {"", "empty"},
        {"korvane scores one\n" + entry + "end\n", "not a score table"},
        {"<?xml version=\"1.0\"?>\n", "not a score table"},
        {"korvane scores 5\n" + entry + "end\n", "version 5, not 1 to 4"},
        {head + entry, "truncated"},
        {head + entry.substr(0, 20), "truncated"},
        {head + "1 500 2 1 50 2026-12-15T20:41:07Z -\nend", "truncated"},
        {head + "1 -500 2 1 50 2026-12-15T20:41:07Z -\nend\n", "line 2: bad score"},
        {head + "1 500 5 1 50 2026-12-15T20:41:07Z -\nend\n", "line 2: bad wave"},
        {head + "1 500 2 1 101 2026-12-15T20:41:07Z -\nend\n", "line 2: bad accuracy"},
        {head + "4 500 2 1 50 2026-12-15T20:41:07Z -\nend\n", "line 2: bad difficulty"},
        {head + "1 500 2 1 50 2026-12-15 20:41:07Z -\nend\n", "line 2: not seven fields"},
        {head + "1 500 2 1 50 2026-12-15T20:41:07 -\nend\n", "line 2: bad date"},
        {head + "1 500 2 1 50 2026-12-15T20:41:07Z ../options.xml\nend\n", "line 2: bad replay name"},
        {head + "1 99999999999 2 1 50 2026-12-15T20:41:07Z -\nend\n", "line 2: bad score"},
        {head + "1 5 2 1 50 2026-12-15T20:41:07Z -\n1 6 2 1 50 2026-12-15T20:41:07Z -\nend\n", "line 3: out of order"},
        {head + "1 0 2 1 50 2026-12-15T20:41:07Z -\n1 6 2 1 50 2026-12-15T20:41:07Z -\nend\n", "line 3: out of order"},
        {head + entry + "end\n" + entry, "line 4: text after the end"},
        {std::string(10 * 1024 * 1024, '\x9c'), "too large"},
    };
    for (const damage& c : cases) {
        std::istringstream file(c.text);
        const scoreReading reading = readScores(file);
        EXPECT_EQ(korvane::testing::englishOf(reading.problem).value_or("read"), c.problem) << c.text.substr(0, 80);
        EXPECT_TRUE(reading.table.empty());
    }
    std::string eleven = head;
    for (int i = 0; i < 11; ++i) eleven += entry;
    std::istringstream file(eleven + "end\n");
    EXPECT_EQ(korvane::testing::englishOf(readScores(file).problem).value_or("read"),
              "line 12: more than ten runs of one difficulty");
}

// A run's date is a day the calendar has and a time of day; any other is a damaged line.
TEST(ScoreFile, ADateIsARealDayAndTime) {
    const std::pair<const char*, bool> cases[] = {
        {"2026-12-15T20:41:07Z", true},  {"2028-02-29T12:00:00Z", true},  {"2000-02-29T12:00:00Z", true},
        {"2026-01-31T00:00:00Z", true},  {"2026-12-31T23:59:59Z", true},  {"2026-13-01T12:00:00Z", false},
        {"2026-00-10T12:00:00Z", false}, {"2026-02-30T12:00:00Z", false}, {"2026-04-31T12:00:00Z", false},
        {"2026-12-00T12:00:00Z", false}, {"2027-02-29T12:00:00Z", false}, {"1900-02-29T12:00:00Z", false},
        {"2026-12-15T24:00:00Z", false}, {"2026-12-15T20:60:07Z", false}, {"2026-12-15T20:41:60Z", false},
    };
    for (const auto& [date, real] : cases) {
        std::istringstream file(std::string("korvane scores 1\n1 500 2 1 50 ") + date + " -\nend\n");
        const scoreReading reading = readScores(file);
        EXPECT_EQ(korvane::testing::englishOf(reading.problem).value_or("read"), real ? "read" : "line 2: bad date")
            << date;
        EXPECT_EQ(reading.table.empty(), !real) << date;
    }
}

TEST(ScoreRanking, TiesKeepTheOlderRunAheadTheEleventhDropsAndEachDifficultyStandsAlone) {
    scoreTable table;
    EXPECT_EQ(table.enter(2, entryOf(500, "2026-01-01T00:00:00Z")), 1);
    EXPECT_EQ(table.enter(2, entryOf(500, "2026-01-02T00:00:00Z")), 2);  // a tie goes below
    EXPECT_EQ(table.enter(2, entryOf(800)), 1);
    EXPECT_EQ(table.best(2)[1].when, "2026-01-01T00:00:00Z");
    EXPECT_EQ(table.best(2)[2].when, "2026-01-02T00:00:00Z");
    EXPECT_TRUE(table.best(1).empty());
    EXPECT_EQ(table.enter(1, entryOf(10)), 1);  // first of its own difficulty

    for (int score = 100; score < 800; score += 100) table.enter(2, entryOf(score));
    ASSERT_EQ(table.best(2).size(), 10u);
    EXPECT_EQ(table.best(2).back().score, 100);
    EXPECT_EQ(table.enter(2, entryOf(100)), 0);   // tied with the tenth: not among the ten best
    EXPECT_EQ(table.enter(2, entryOf(150)), 10);  // the eleventh, 100, is dropped
    EXPECT_EQ(table.best(2).size(), 10u);
    EXPECT_EQ(table.best(2).back().score, 150);
    EXPECT_EQ(table.best(1).size(), 1u);

    // A run without a point is not ranked, even in an empty table.
    EXPECT_EQ(table.enter(2, entryOf(0)), 0);
    EXPECT_EQ(table.enter(3, entryOf(0)), 0);
    EXPECT_EQ(table.best(2).size(), 10u);
    EXPECT_TRUE(table.best(3).empty());

    // A difficulty the options screen never writes ranks as "Easy as Pie".
    EXPECT_EQ(table.enter(7, entryOf(20)), 1);
    EXPECT_EQ(table.best(1).size(), 2u);
    EXPECT_STREQ(difficultyName(-3), "Easy as Pie");
}

// What keeping a score does with each state of the file: nothing already kept is lost.
TEST(ScoreKeeping, EachStateOfTheFileKeepsWhatItHeld) {
    const std::string damagedEntry = "korvane scores 1\n1 500 2 1 50 yesterday -\nend\n";
    struct fileCase {
        const char* name;
        std::optional<std::string> content;  // nullopt: no file
        int place;                           // of a run scoring 700
        bool setAside;                       // the old text is in data/scores.bad
        std::size_t errorLines;
    };
    const fileCase cases[] = {
        {"missing", std::nullopt, 1, false, 0},
        {"valid", kValidFile, 3, false, 0},  // below the two runs of 9000
        {"empty", std::string(), 1, true, 1},
        {"damaged version line", "korvane scores x\nend\n", 1, true, 1},
        {"damaged entry", damagedEntry, 1, true, 1},
        {"truncated", kValidFile.substr(0, 60), 1, true, 1},
        {"garbage", std::string(10 * 1024 * 1024, 'g'), 1, true, 1},
        {"newer version", "korvane scores 5\nwhatever comes later\nend\n", 1, true, 1},
    };
    for (const fileCase& c : cases) {
        scopedRunFolder folder;
        fs::create_directories("data");
        if (c.content) folder.write("data/scores", *c.content);
        ::testing::internal::CaptureStderr();
        const int place = keepScore(kScoresPath, 0, entryOf(700), std::cerr);
        const std::vector<std::string> errors = lines(::testing::internal::GetCapturedStderr());
        EXPECT_EQ(place, c.place) << c.name;
        EXPECT_EQ(errors.size(), c.errorLines) << c.name;
        EXPECT_EQ(fs::exists("data/scores.bad"), c.setAside) << c.name;
        if (c.setAside) {
            EXPECT_EQ(folder.read("data/scores.bad"), *c.content) << c.name;
        }

        const scoreReading now = loadScores(kScoresPath);
        ASSERT_FALSE(now.problem) << c.name << ": " << *now.problem;
        ASSERT_GE(now.table.best(0).size(), static_cast<std::size_t>(c.place)) << c.name;
        EXPECT_EQ(now.table.best(0)[c.place - 1].score, 700) << c.name;
        // A valid table keeps its runs below the new one.
        EXPECT_EQ(now.table.best(0).size(), c.content == kValidFile ? 3u : 1u) << c.name;
    }
}

TEST(ScoreKeeping, ATableThatCannotBeWrittenLosesOnlyTheNewRunWithOneLine) {
    scopedRunFolder folder;
    scopedSmallDisk disk("data");
    if (!disk.mounted()) GTEST_SKIP() << "no small disk to make read-only: " << disk.problem();
    folder.write("data/scores", kValidFile);
    folder.write("data/scores.lock", "");
    disk.makeReadOnly();
    std::ostringstream said;
    EXPECT_EQ(keepScore(kScoresPath, 0, entryOf(700), said), 0);
    EXPECT_EQ(lines(said.str()),
              std::vector<std::string>{"Could not save the score to data/scores: Read-only file system"});
    EXPECT_EQ(folder.read("data/scores"), kValidFile);
}

TEST(ScoreKeeping, ASecondDamagedFileNeverOverwritesTheFirstOneSetAside) {
    scopedRunFolder folder;
    folder.write("data/scores", "first damage");
    keepScore(kScoresPath, 0, entryOf(700), std::cerr);
    folder.write("data/scores", "second damage");
    ::testing::internal::CaptureStderr();
    // The first call left a good table with 700 in it, but the second damage replaced that file.
    // The new table therefore starts empty, and 300 comes first instead of second.
    EXPECT_EQ(keepScore(kScoresPath, 0, entryOf(300), std::cerr), 1);
    const std::vector<std::string> errors = lines(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("data/scores.bad.2"), std::string::npos) << errors[0];
    EXPECT_EQ(folder.read("data/scores.bad"), "first damage");
    EXPECT_EQ(folder.read("data/scores.bad.2"), "second damage");
}

// Two games started side by side both loaded the table at their start; each run ends in its own
// game, and the table keeps both with the one that was there.
TEST(ScoreKeeping, TwoGamesThatLoadedTheSameTableBothKeepTheirRuns) {
    scopedRunFolder folder;
    folder.write("data/scores", kValidFile);
    const scoreReading first = loadScores(kScoresPath);
    const scoreReading second = loadScores(kScoresPath);
    ASSERT_EQ(first.table.best(0).size(), 2u);
    ASSERT_EQ(second.table.best(0).size(), 2u);
    EXPECT_EQ(keepScore(kScoresPath, 0, entryOf(700), std::cerr), 3);
    EXPECT_EQ(keepScore(kScoresPath, 0, entryOf(800), std::cerr), 3);
    const scoreReading now = loadScores(kScoresPath);
    std::vector<int> scores;
    for (const scoreEntry& run : now.table.best(0)) scores.push_back(run.score);
    EXPECT_EQ(scores, (std::vector<int>{9000, 9000, 800, 700}));
    EXPECT_EQ(now.table.best(2).size(), 1u);
}

// Games in processes of their own enter their runs at the same time, each in a difficulty of its
// own: every write reads what the others wrote before it, so the full table of forty is kept.
// (Every run scores: a run without a point is not ranked.)
TEST(ScoreKeeping, GamesSideBySideNeverLoseARun) {
    scopedRunFolder folder;
    const std::vector<bool> played = playGamesAtOnce(kDifficultyCount, [](int game) {
        std::ostringstream said;
        int kept = 0;
        for (int run = 0; run < static_cast<int>(kBestRuns); ++run)
            kept += keepScore(kScoresPath, game, entryOf(1000 * game + run + 1), said) > 0;
        return kept == static_cast<int>(kBestRuns) && said.str().empty();
    });
    EXPECT_EQ(played, std::vector<bool>(kDifficultyCount, true));
    const scoreReading table = loadScores(kScoresPath);
    ASSERT_FALSE(table.problem) << *table.problem;
    for (int game = 0; game < kDifficultyCount; ++game) {
        ASSERT_EQ(table.table.best(game).size(), kBestRuns) << difficultyName(game);
        EXPECT_EQ(table.table.best(game).front().score, 1000 * game + 10) << difficultyName(game);
    }
}

// The scores and recordings each difficulty's table on the disk names, best first
// ("900 best-0.rec, 700 -").
std::string namedOnDisk(int difficulty) {
    std::string named;
    const scoreReading reading = loadScores(kScoresPath);
    for (const scoreEntry& run : reading.table.best(difficulty))
        named += (named.empty() ? "" : ", ") + std::to_string(run.score) + " " + run.replay;
    return named;
}

// A run that cannot have the table's lock is never written without it: it waits aside, said in
// one line, and the next game to hold the lock enters it before its own.
TEST(ScoreKeeping, ARunThatCannotHaveTheLockWaitsAsideForTheNextHolder) {
    scopedRunFolder folder;
    folder.write("data/scores", kValidFile);
    std::optional<fileLock> other(std::in_place, scoresLockPath(kScoresPath));
    ASSERT_TRUE(other->held());
    std::ostringstream said;
    EXPECT_EQ(keepScore(kScoresPath, 0, entryOf(700), said, "best-0.rec", {}, kNoWait), 0);
    EXPECT_EQ(keepScore(kScoresPath, 2, entryOf(100), said, "", {}, kNoWait), 0);
    const std::string waits =
        "Could not lock the score table data/scores (another game holds it); the run waits in data/scores.pending "
        "for the next game to enter it";
    EXPECT_EQ(lines(said.str()), (std::vector<std::string>{waits, waits}));
    EXPECT_EQ(folder.read("data/scores"), kValidFile);

    other.reset();
    std::ostringstream next;
    EXPECT_EQ(keepScore(kScoresPath, 0, entryOf(800), next, "", {}, kNoWait), 3);
    EXPECT_EQ(next.str(), "");
    EXPECT_EQ(namedOnDisk(0), "9000 best-0.rec, 9000 -, 800 -, 700 -");
    EXPECT_EQ(namedOnDisk(2), "150 -, 100 -");
    EXPECT_FALSE(fs::exists("data/scores.pending"));

    // A game stopped after writing the table and before removing the runs it entered leaves
    // them in both: they are not entered twice, and a run that does not rank still lets the
    // next game enter them.
    folder.write("data/scores.pending",
                 "korvane scores 1\n0 700 3 1 40 2026-12-15T20:41:07Z -\n1 50 2 0 10 2026-12-16T10:00:00Z -\nend\n");
    EXPECT_EQ(keepScore(kScoresPath, 3, entryOf(0), std::cerr), 0);
    EXPECT_EQ(namedOnDisk(0), "9000 best-0.rec, 9000 -, 800 -, 700 -");
    EXPECT_EQ(namedOnDisk(1), "50 -");
    EXPECT_FALSE(fs::exists("data/scores.pending"));
}

// A link at the lock's name is never followed, to a file or to nowhere: no file is made where
// it points, one line says so, and the run waits aside.
TEST(ScoreKeeping, ALinkAtTheLockIsNeverFollowed) {
    scopedRunFolder folder;
    fs::create_directories("data");
    fs::create_directories("outside");
    fs::create_symlink(fs::absolute("outside/scores.lock"), "data/scores.lock");
    std::ostringstream said;
    EXPECT_EQ(keepScore(kScoresPath, 0, entryOf(700), said, "", {}, kNoWait), 0);
    EXPECT_EQ(lines(said.str()), std::vector<std::string>{
                                     "Could not lock the score table data/scores (Too many levels of symbolic links); "
                                     "the run waits in data/scores.pending for the next game to enter it"});
    EXPECT_FALSE(fs::exists(fs::symlink_status("outside/scores.lock")));
    EXPECT_TRUE(fs::is_symlink("data/scores.lock"));
    EXPECT_FALSE(fs::exists("data/scores"));
    EXPECT_EQ(loadScores("data/scores.pending").table.best(0).size(), 1u);
}

// The best run's recording is written under the table's lock, for a first place only, and while
// the table on the disk names no run beside it: the run that named it before is unnamed there
// first, and the new run is named only once its recording is kept.
TEST(ScoreKeeping, TheBestRunsRecordingIsWrittenBeforeTheTableNamesIt) {
    scopedRunFolder folder;
    std::vector<std::string> seen;  // what the table on the disk named as each recording was written
    bool kept = true;
    const auto keepBest = [&] {
        const fileLock other(scoresLockPath(kScoresPath), kNoWait);
        seen.push_back((other.held() ? "unlocked: " : "") + namedOnDisk(0));
        return kept;
    };
    EXPECT_EQ(keepScore(kScoresPath, 0, entryOf(700), std::cerr, "best-0.rec", keepBest), 1);
    EXPECT_EQ(keepScore(kScoresPath, 0, entryOf(300), std::cerr, "best-0.rec", keepBest), 2);
    EXPECT_EQ(keepScore(kScoresPath, 0, entryOf(900), std::cerr, "best-0.rec", keepBest), 1);
    EXPECT_EQ(namedOnDisk(0), "900 best-0.rec, 700 -, 300 -");
    // A recording that could not be kept leaves the name with the run it belongs to.
    kept = false;
    EXPECT_EQ(keepScore(kScoresPath, 0, entryOf(1000), std::cerr, "best-0.rec", keepBest), 1);
    EXPECT_EQ(namedOnDisk(0), "1000 -, 900 best-0.rec, 700 -, 300 -");
    EXPECT_EQ(seen, (std::vector<std::string>{"", "700 -, 300 -", "900 -, 700 -, 300 -"}));
}

TEST(ScoreEntries, CarryTheRunTheDateInUtcAndAreListedPerDifficulty) {
    runResult run;
    run.score = 41230;
    run.wave = kBossWave;
    run.lives = 2;
    run.shots = 300;
    run.hits = 189;
    const scoreEntry entry = entryFor(run, 1797367267);  // 2026-12-15 20:41:07 UTC
    // 189 landings from 300 shots are 63 percent. The replay name starts as "-", meaning no
    // recording is named.
    EXPECT_EQ(entry, (scoreEntry{41230, 4, 2, 63, "2026-12-15T20:41:07Z", "-"}));

    scoreTable table;
    table.enter(3, entry);
    EXPECT_EQ(describeTables(table),
              "Infantile\n  No runs yet.\n"
              "Easy as Pie\n  No runs yet.\n"
              "Normal\n  No runs yet.\n"
              "Very Hard\n1.  41230  the boss  lives 2  accuracy 63%  2026-12-15T20:41:07Z\n");
}

}  // namespace
