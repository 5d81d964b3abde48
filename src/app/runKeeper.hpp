#pragma once
// What becomes of a level's run once it has ended: a won or lost run takes its place in the
// score table (unless it was practice) and goes on to the closing screen that shows it.

#include "app/runResult.hpp"

#include <ctime>
#include <filesystem>
#include <iosfwd>
#include <optional>

namespace korvane {

// The ending to show for a run that ended with the level's `levelResult` at `now`, after
// entering it in the table kept at `scores` (problems with the table are said on `err`);
// nullopt when the player left the level (no closing screen follows, nothing is kept).
std::optional<runEnding> finishRun(const runResult& run, int levelResult, const std::filesystem::path& scores,
                                   std::time_t now, std::ostream& err);

}  // namespace korvane
