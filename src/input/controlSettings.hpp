#pragma once
// How the player likes to play, kept in data/controls: whether a held fire key keeps firing,
// whether an introduction already seen may be cut short, what follows the boss, and the
// player's keys and buttons.

#include "input/controlBindings.hpp"

#include <string>

namespace korvane {

// Tap: one shot per press, as the game was designed. Hold: a held fire key (or pad button) acts
// as a fresh press every tenth of a second, still at most two shots in flight.
enum class fireMode { tap, hold };

// Skippable: once a player has seen the introductions whole, fire or Return during one jumps to
// its "Ready...". Full: every introduction plays whole, every time.
enum class introductionMode { skippable, full };

// After the boss: off, the victory (the game as designed); on, the next loop, the level again
// harder and worth more, up to the third.
enum class loopMode { off, on };

struct controlSettings {
    fireMode fire = fireMode::tap;
    introductionMode introductions = introductionMode::skippable;
    loopMode loops = loopMode::off;
    // How far the player has watched the introductions whole in runs before this one: 0 none (a
    // new player), 1 to 3 up to that wave's, 4 the boss's too. Not kept in data/controls: the
    // game knows it from the runs it has kept. Only an introduction already seen may be cut short.
    int introductionsSeen = 0;
    controlBindings bindings;

    // What the controls file keeps (the introductions seen are not among it).
    bool operator==(const controlSettings& other) const {
        return fire == other.fire && introductions == other.introductions && loops == other.loops &&
               bindings == other.bindings;
    }
    bool operator!=(const controlSettings& other) const { return !(*this == other); }
};

// Why the game plays with the defaults in place of data/controls: the file it found at start
// could not be played with, or was written by a newer Korvane.
enum class controlsFileFault { none, damaged, newer };

// The controls the game plays with: the defaults until the game reads data/controls at start,
// then what the controls screen changes. Readers of actions follow them at once.
const controlSettings& controlsInForce();
// Why they are the defaults in place of the player's file; none once the player's own controls
// take its place.
controlsFileFault controlsFileFaultInForce();
void useControls(const controlSettings& controls, controlsFileFault fault = controlsFileFault::none);

// What the Controls tab says of a file the defaults stand in for, one short sentence as a
// paragraph of its own (it begins with an empty line); empty for none.
std::string controlsFileFaultLine(controlsFileFault fault);

}  // namespace korvane
