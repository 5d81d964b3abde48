#pragma once
// What a run of the level left behind: the level hands it to the shell, which passes it to the
// victory or defeat screen, the score table and the recorder.

#include <SFML/System/String.hpp>

#include <optional>
#include <string>

namespace korvane {

struct runResult {
    int score = 0;
    int wave = 1;   // the wave reached: 1..3, or kBossWave
    int lives = 0;  // spare lives left
    int shots = 0;  // shots the ship fired
    int hits = 0;   // fight steps in which a shot landed
    int difficulty = 1;
    bool practice = false;  // a practice key (Delete, B, F, L, K) was used
    bool heldFire = false;  // played with hold to fire: the table marks the run

    bool operator==(const runResult& other) const;
};

// The wave number of the boss fight.
inline constexpr int kBossWave = 4;

// Landing shots against shots fired, in whole percent (0 before any shot, at most 100).
int accuracyPercent(const runResult& run);

// How a finished run is shown: the run and its place in the table of its difficulty (1 the
// best; 0 when it was not entered).
struct runEnding {
    runResult run;
    int place = 0;
};

// The line under the closing screen's caption: "Score 5230", then "New best!", the place, or
// that the run was practice.
sf::String scoreLine(const runEnding& ending);

}  // namespace korvane
