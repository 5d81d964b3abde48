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
    int loop = 1;           // the loop reached: 1 the level as designed, 2 and 3 with loops on
    int firstLoop = 1;      // the loop it started in (a practice run may start later)

    bool operator==(const runResult& other) const;
};

// The wave number of the boss fight.
inline constexpr int kBossWave = 4;
// The last loop a run may reach, with loops on (the level's rules have the loops themselves).
inline constexpr int kLastRunLoop = 3;

// Landing shots against shots fired, in whole percent (0 before any shot, at most 100).
int accuracyPercent(const runResult& run);

// How a finished run is shown: the run and its place in the table of its difficulty (1 the
// best; 0 when it was not entered).
struct runEnding {
    runResult run;
    int place = 0;
};

// The line under the closing screen's caption: "Score 5230" (and "in loop 2" after the first
// loop), then "New best!", the place, or that the run was practice.
sf::String scoreLine(const runEnding& ending);

// The victory screen's caption for a run won after the first loop, naming the loops it beat
// ("Loops 1 to 3 Beaten!!!"); empty for a run won in the first loop, which keeps the game's own.
std::string loopsBeatenCaption(const runResult& run);

}  // namespace korvane
