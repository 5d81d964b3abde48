#pragma once
// A recorded run shown as it was played, on a screen of any size: while a recordedScreen lives,
// the screens lay out for the screen the run was recorded on (its field and the bands around
// it included) and are drawn at the size of the recorded window, which the frame loop shows
// whole, undistorted and centred in the game's window, black bands where the shapes differ.
// The demo, a run watched from the Scores tab and `--replay` all play under one, so the level,
// its introductions, tallies and pause, and the closing screen after it all fit the same way.

#include "records/recording.hpp"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <optional>

namespace korvane {

class recordedScreen {
public:
    // The sizes `run` was recorded at are in force until the object goes; the ones in force
    // before come back then.
    explicit recordedScreen(const recording& run);
    ~recordedScreen();
    recordedScreen(const recordedScreen&) = delete;
    recordedScreen& operator=(const recordedScreen&) = delete;

private:
    std::optional<sf::VideoMode> m_screenBefore;
    std::optional<sf::Vector2u> m_drawnBefore;
};

}  // namespace korvane
