#pragma once
// What becomes of a level's run once it has ended: its recording is kept as the last run, a won
// or lost run takes its place in the score table (unless it was practice), the best run of each
// difficulty keeps its recording too, and the run goes on to the closing screen that shows it.

#include "records/runResult.hpp"

#include <ctime>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace korvane {

// Where the runs are kept: the score table and the folder of recordings beside it.
struct runFiles {
    std::filesystem::path scores;
    std::filesystem::path replays;
};
runFiles gameRunFiles();

// The recording of the last run, and of the best run of a difficulty, in the replays folder.
inline const std::string kLastReplay = "last.rec";
// The recording of the last practice run (started later than the first wave, or taken over).
inline const std::string kPracticeReplay = "practice.rec";
// The demo run shipped with the game, beside its pictures and sounds: the menu plays it when no
// best run of the difficulty is kept.
inline const std::string kShippedDemo = "demo/demo.rec";
std::string bestReplayName(int difficulty);

// When the run recorded at `path` ended, in UTC ("2026-12-15T20:41:07Z"): the game writes a
// run's recording as the run ends, so the file's last change is that moment (a copy made
// since carries the copy's). Empty when the file cannot be looked at.
std::string recordingDate(const std::filesystem::path& path);

// How far the player has watched the introductions whole (controlSettings::introductionsSeen),
// from the runs kept in the score table: a ranked run ended in a fight, so it showed every
// introduction up to the wave it reached whole, the boss's (4) for a run that reached him. 0
// for a new player, and for a table that cannot be read.
int introductionsSeen(const runFiles& files);

// The ending to show for a run that ended with the level's `levelResult` at `now`, after
// keeping its recording (the text of the file) and entering it in the table, its row carrying
// `player`, the name the player has now (none when it is empty, or no name a player's file may
// hold); problems with the files are said on `err`, one line each. Nullopt when the player left
// the level (no closing screen follows, only the recording is kept).
std::optional<runEnding> finishRun(const runResult& run, int levelResult, const std::string& recording,
                                   const std::string& player, const runFiles& files, std::time_t now,
                                   std::ostream& err);
// The same for a practice run: its recording is kept as the last practice run, the table is left
// alone and the ending shows the run as practice.
std::optional<runEnding> finishPracticeRun(runResult run, int levelResult, const std::string& recording,
                                           const runFiles& files, std::ostream& err);

}  // namespace korvane
