#pragma once
// The program's command-line options, read from one table: --help (-h), --version and --scores
// answer and end the program before any window exists; --window asks for a window instead of
// the whole screen and --fullscreen for the whole screen, for that run only; --replay and
// --verify-replay name a recording to play again (a replay in the mode asked for); anything else,
// and two modes at once, is refused with a one-line usage.

#include "app/screenModeFile.hpp"
#include "input/controlSettings.hpp"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <optional>
#include <ostream>
#include <string>

namespace korvane {

enum class commandLineAction { play, help, version, scores, replay, verifyReplay, shareRun, addRun, refuse };

struct commandLineReading {
    commandLineAction action = commandLineAction::play;
    int refused = 0;                         // with refuse: the index of the first argument not taken
    std::string reason;                      // with refuse: what is wrong with a known option; empty for an unknown one
    std::optional<sf::Vector2u> windowSize;  // --window: play in a window of this size
    bool fullscreen = false;                 // --fullscreen: play on the whole screen
    const char* file = nullptr;              // with replay, verifyReplay and shareRun: the recording; addRun: the card
};

// What the arguments ask for: play with none or with a screen mode (--window or --fullscreen),
// help, version or scores for exactly that one option, replay for that option and one file with
// a screen mode or none, verifyReplay, shareRun and addRun for that option and one file alone,
// refuse for anything else. Each argument is looked at once, in work bounded by its length.
commandLineReading readCommandLine(int argc, const char* const argv[]);

// Answers the arguments: when the game is to start, to replay a recording or to check a card,
// returns nullopt (the reading tells how);
// otherwise prints the help or version text, the score tables (data/scores, and the friends' and
// the day's runs when there are any) or a shared run's card on `out`, or one line on `err`, and
// returns the exit status (0 or 2). The help names the keys data/controls
// binds (the defaults when it is missing or damaged; it is neither reported nor moved then).
std::optional<int> answerCommandLine(const commandLineReading& reading, const char* const argv[], std::ostream& out,
                                     std::ostream& err);
std::optional<int> answerCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err);

// The --help text, its keys and pad buttons those of `controls`.
std::string helpText(const controlSettings& controls);

// The line that refuses a window larger than the desktop, which could not show it whole;
// nullopt when it fits.
std::optional<std::string> windowSizeProblem(sf::Vector2u size, const sf::VideoMode& desktop);

// The screen mode the arguments choose for this run; nullopt when they choose none.
std::optional<screenMode> chosenScreenMode(const commandLineReading& reading);

// The game's version, from the build ("1.0"): what recordings of runs carry, so that a new
// commit alone does not turn the player's recordings away.
const char* gameVersion();
// What --version names: the version, and the commit when built from a git checkout
// ("1.0 (commit abcdef1)").
const char* buildDescription();

}  // namespace korvane
