#pragma once
// Friends' runs: runs that came from another game on a card, were replayed here and believed,
// and are kept on a board of their own (records/runBoard.hpp) in data/friends/, ten best of each
// difficulty and ten of each day and difficulty for the runs of a day.

#include "language/phrase.hpp"
#include "records/recording.hpp"
#include "records/runBoard.hpp"
#include "records/runResult.hpp"

#include <optional>
#include <string>

namespace korvane {

// data/friends.
boardFiles gameFriendFiles();

// Why a recording is not ranked among friends' runs, whatever its replay shows: a practice run,
// a run left before its end, a run without a point, the run of a day whose seed is not the
// day's, or of a day older than the days kept (before `oldestDay`). nullopt when it may be.
std::optional<phrase> unrankedBecause(const recording& run, const std::string& oldestDay);

// The name the run's play is kept under on a board: the same play gives the same name, whoever
// shared it and whenever.
std::string playName(const recording& run);

// The board entry of a friend's run whose replay came to `outcome`; a run that names no player
// is "Someone"'s.
boardRun friendRunOf(const recording& run, const runResult& outcome);

// The line that says what became of a friend's run offered to the board: "Ada's run is kept:
// 41,230 points, Normal, 3rd of the friends' runs".
phrase keptLine(const boardRun& run, const boardKeeping& keeping);

}  // namespace korvane
