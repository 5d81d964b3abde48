#pragma once
// The level and its tape meeting outside the frame loop: a recorded frame fed to the level as
// the loop would feed it, and a run's end written the way a recording keeps it.

#include "records/recording.hpp"
#include "records/runResult.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

namespace korvane {

class levelScreen;
class levelTape;

// Feeds the tape's current frame to the level as the frame loop would: its keys, its steps,
// the frame's end. False once the level has ended.
bool playFrame(levelScreen& level, levelTape& tape, sf::RenderWindow& window);

// How a run's end reads in a recording.
recordedEnd endOfRun(const runResult& run, int levelResult, int steps);

}  // namespace korvane
