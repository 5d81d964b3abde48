#pragma once
// The ten best runs of each difficulty, and the file that keeps them between games:
//
//   korvane scores 1
//   <difficulty> <score> <wave> <lives> <accuracy> <date> <replay>
//   ...
//   end
//
// One entry a line, fields separated by one space: the difficulty 0..3, the score, the wave
// reached (1..3, 4 the boss), the spare lives left, the accuracy in whole percent, the date and
// time in UTC ("2026-12-15T20:41:07Z") and the name of the run's recording in data/replays
// ("-" for none). The closing "end" tells a whole file from a cut one. A table holding a run
// played with hold to fire is written as version 2, whose lines end in an eighth field, how the
// run fired ("tap" or "hold"); a table of tapped runs alone stays version 1. A table holding a run
// that reached a later loop is written as version 3, whose lines end in a ninth field after that,
// the loop reached (1 to 3). A table holding a run that carries its player's name is written as
// version 4: its lines hold the nine fields, and a named run's line goes on after them with the
// name (records/playerName.hpp), spaces and all, to the end of the line.

#include "files/fileLock.hpp"
#include "language/phrase.hpp"
#include "records/runResult.hpp"

#include <array>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

struct scoreEntry {
    int score = 0;
    int wave = 1;
    int lives = 0;
    int accuracy = 0;
    std::string when;  // UTC, ISO 8601
    std::string replay = "-";
    bool heldFire = false;  // played with hold to fire: shown marked
    int loop = 1;           // the loop reached, with loops on: shown from loop 2 on
    std::string name{};     // who played it, as named when it was ranked; empty for a player without a name

    bool operator==(const scoreEntry& other) const;
};

inline constexpr int kDifficultyCount = 4;
inline constexpr std::size_t kBestRuns = 10;
// The newest version read; a table is written in the oldest that holds its runs.
inline constexpr int kScoresVersion = 4;
inline const std::string kScoresPath = "data/scores";

// The difficulty's name as the options screen shows it ("Easy as Pie").
const char* difficultyName(int difficulty);
// The table a run of `difficulty` belongs to: any other value plays, and ranks, as
// "Easy as Pie".
int tableDifficulty(int difficulty);

class scoreTable {
public:
    // The runs of one difficulty, best first.
    const std::vector<scoreEntry>& best(int difficulty) const;
    // Puts a run in its place: below every run with a higher or equal score, the eleventh
    // dropped. Returns the place (1 the best), 0 when it is not among the ten best. A run that
    // scored no point is not ranked at all (a table read from a file leaves such runs out too).
    int enter(int difficulty, const scoreEntry& entry);
    // Names the best run of `difficulty` as the one recorded in `replay`, which no other run of
    // it names any longer.
    void nameBestReplay(int difficulty, const std::string& replay);
    // No run of `difficulty` names `replay` any longer; true when one did.
    bool forgetReplay(int difficulty, const std::string& replay);
    bool empty() const;

private:
    std::array<std::vector<scoreEntry>, kDifficultyCount> m_best;
};

// A table read from its file: the table, or why it could not be read (then the table is empty).
struct scoreReading {
    scoreTable table;
    std::optional<phrase> problem;
    bool newerVersion = false;  // the problem is a table written by a newer version of the game
};

// Reads a table file, taking at most a little more than the largest valid file holds; the
// problem says in a few words what is wrong ("truncated", "line 3: bad score", ...).
scoreReading readScores(std::istream& stream);
// The file's text for a table.
std::string writeScores(const scoreTable& table);

// Reads the file at `path`. A missing file is an empty table and no problem.
scoreReading loadScores(const std::filesystem::path& path);

// The lock file beside the table at `path` ("data/scores.lock").
std::filesystem::path scoresLockPath(const std::filesystem::path& path);
// The file beside the table at `path` that keeps the runs of games that could not have the
// table's lock ("data/scores.pending"), written as a table of its own, with a lock of its own.
std::filesystem::path pendingScoresPath(const std::filesystem::path& path);

// Enters a finished run in the table kept at `path` and writes it back atomically. Games started
// side by side share the table: the file is read as it is now, the run entered and the table
// written back while the lock beside it is held, so no game loses another's runs. The table is
// never written without the lock: a game that cannot have it within `patience` keeps the run in
// the pending file, says so in one line on `err`, and the next game to hold the lock enters the
// pending runs in the table first (a run already there is not entered twice). A damaged file is
// reported in one line and moved aside (to `path` with ".bad" added, or ".bad.2" and on when
// that is taken) before a new table is started; a table that cannot be written loses only the
// new entry, with one line. A run that comes first names `bestReplay` (unless that is empty)
// once `keepBest`, called under the lock, has kept that recording (it says whether it did;
// without it the name is taken as kept). No table on the disk ever names a recording that is
// not its run's: the recording is written before the table that names it, and a run that
// named it before is unnamed in the table first. Returns the run's place, 0 when it was not
// entered (or waits in the pending file).
int keepScore(const std::filesystem::path& path, int difficulty, const scoreEntry& entry, std::ostream& err,
              const std::string& bestReplay = "", const std::function<bool()>& keepBest = {},
              std::chrono::milliseconds patience = kLockPatience);

// "2026-12-15T20:41:07Z".
std::string utcTimestamp(std::time_t when);

// "2026-12-15T20:41:07Z" as the screens show it: "2026-12-15 20:41". Other text comes back as
// it is.
std::string shownDate(const std::string& utc);

// The table entry of a finished run, made at `when`.
scoreEntry entryFor(const runResult& run, std::time_t when);

// Every difficulty's table as `korvane --scores` prints it, a named run's row with its name after
// its place, as the friends' runs are listed.
std::string describeTables(const scoreTable& table);
std::string describeTable(const scoreTable& table, int difficulty);

}  // namespace korvane
