#pragma once
// A board of runs kept with their recordings, ten best of each difficulty and, for the runs of a
// day, ten best of each day and difficulty: the friends' runs this game checked
// (data/friends/) and the player's own runs of the day (data/days/). Its folder holds each run's
// recording, named after the play it holds, and the table of them, "runs":
//
//   korvane friends 1
//   <difficulty> <score> <wave> <lives> <accuracy> <played> <fire> <day> <recording> <name>
//   ...
//   end
//
// One run a line, fields separated by one space: the difficulty 0..3, the score, the wave
// reached (1..3, 4 the boss), the spare lives, the accuracy in whole percent, when the run ended
// ("2026-12-15T20:41:07Z", "-" when unknown), how it fired ("tap" or "hold"), the day of a day's
// run ("2026-12-15", "-" for the others), the recording's file name in the folder, and the
// player's name, the rest of the line. Each group is listed best first; "end" closes the file.
// The days' board names itself "korvane days 1".

#include "language/phrase.hpp"

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

struct boardRun {
    int difficulty = 1;
    int score = 0;
    int wave = 1;
    int lives = 0;
    int accuracy = 0;
    std::string played = "-";
    bool heldFire = false;
    std::string day;        // empty for a run that is not a day's
    std::string recording;  // the file name in the board's folder
    std::string name;

    bool operator==(const boardRun& other) const;
};

// How many runs of a difficulty (or of a day and difficulty) a board keeps.
inline constexpr std::size_t kBoardRunsKept = 10;

class runBoard {
public:
    // The runs of `difficulty` and `day` (empty: the runs of no day), best first.
    std::vector<boardRun> of(int difficulty, const std::string& day = "") const;
    const std::vector<boardRun>& all() const { return m_runs; }
    // Puts a run in its place among those of its difficulty and day: below every run with a
    // higher or equal score, the eleventh leaving (into `left`). Returns its place (1 the best),
    // 0 when it is not among the ten best or scored no point.
    int enter(const boardRun& run, std::optional<boardRun>* left = nullptr);
    // The place of the run whose recording is `recording` among its group's, 0 when none is.
    int placeOf(const std::string& recording) const;
    // Drops the runs of days before `oldest` ("2026-11-16"); returns them.
    std::vector<boardRun> dropDaysBefore(const std::string& oldest);

private:
    std::vector<boardRun> m_runs;  // every group best first
};

// A board's folder and the word its table's first line names it by ("friends", "days").
struct boardFiles {
    std::filesystem::path folder;
    std::string kind;
    std::filesystem::path table() const { return folder / "runs"; }
};

struct boardReading {
    runBoard board;
    std::optional<phrase> problem;  // what is wrong, in a few words ("line 3: bad score")
};

// Reads a board's table, at most a little more than the largest one holds, each byte once.
boardReading readBoard(std::istream& stream, const std::string& kind);
std::string writeBoard(const runBoard& board, const std::string& kind);
// A missing table is an empty board and no problem.
boardReading loadBoard(const boardFiles& files);

// What became of a run offered to a board.
struct boardKeeping {
    int place = 0;                  // its place in its group, 0 when it was not kept
    bool alreadyKept = false;       // the same run was kept before (it keeps its place)
    std::optional<phrase> problem;  // a file that could not be written, in one line
};

// Keeps `run` on the board in `files` with its recording's text, written as `run.recording`,
// under the lock beside the table, so games side by side lose none of each other's runs. Runs of
// days before `oldestDay` leave first, and a run pushed out of the ten leaves with its recording.
// A damaged table is reported in one line on `err` and set aside before a new one starts.
boardKeeping keepOnBoard(const boardFiles& files, const boardRun& run, const std::string& recording,
                         const std::string& oldestDay, std::ostream& err);

// The runs of a board as `korvane --scores` prints them, a title a group ("Friends' runs, Normal",
// "Friends' runs of 2026-12-15, Normal"; "Your runs of ..." on the days' board), the runs of no
// day first and then the days from the newest, none before `oldestDay`; nothing for an empty
// board.
std::string describeBoard(const runBoard& board, const std::string& kind, const std::string& oldestDay);

// The name a recording is kept under on a board: the same play, the same name
// ("9f3a0c2b11d4e785.rec").
std::string boardRecordingName(const std::string& play);

}  // namespace korvane
