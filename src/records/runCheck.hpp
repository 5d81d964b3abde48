#pragma once
// Whether a recorded run is to be believed: a run another game sends is replayed here, without
// drawing, and believed only if the replay ends as the recording says it does (how, with what
// score, at which wave, with how many spare lives, after how many steps) and keeps to every
// check line on the way. This file holds the judgement; app/replayRunner does the replaying.

#include "language/phrase.hpp"
#include "records/recording.hpp"
#include "records/runResult.hpp"

#include <optional>
#include <string>

namespace korvane {

// What replaying a recording found.
struct replayFindings {
    runResult outcome;                   // the run as the replay played it
    recordedEnd end;                     // its end, as a recording writes one
    std::optional<int> firstDifference;  // the step of the first check line the replay did not match
    bool sameCuts = true;                // it cut short the introductions the recording says it did
};

// Why the recording `run` is not to be believed after a replay that found `found`, in one line
// ("the run ends with 12,300 points, not 41,230"); nullopt when it ends as it says.
std::optional<phrase> replayDisagreement(const recording& run, const replayFindings& found);

// A whole number as the game's lines write it, in groups of three: "41,230".
std::string groupedNumber(int value);

}  // namespace korvane
