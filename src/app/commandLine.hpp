#pragma once
// The program's few command-line options: --help, --version and --scores answer and end the
// program before any window exists; --replay and --verify-replay name a recording to play
// again; anything else is refused with a one-line usage.

#include <optional>
#include <ostream>

namespace korvane {

enum class commandLineAction { play, help, version, scores, replay, verifyReplay, refuse };

struct commandLineReading {
    commandLineAction action = commandLineAction::play;
    int refused = 0;             // with refuse: the index of the first argument not taken
    const char* file = nullptr;  // with replay and verifyReplay: the recording
};

// What the arguments ask for: play with none, help, version or scores for exactly that one
// option, replay or verifyReplay for that option and one file, refuse for anything else. Looks at no more than the
// first two arguments.
commandLineReading readCommandLine(int argc, const char* const argv[]);

// Answers the arguments: with none, or with a recording to replay, returns nullopt (the game
// goes on to do it); otherwise prints the help or version text or the score tables
// (data/scores) on `out`, or the usage line on `err`, and returns the exit status (0 or 2).
std::optional<int> answerCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err);

// The game's version, from the build ("1.0").
const char* gameVersion();

}  // namespace korvane
