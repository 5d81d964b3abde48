#pragma once
// What the game says of itself to the end-to-end tests, so that they wait on the game instead of
// guessing from the picture or the clock. Off unless KORVANE_STATE_REPORT names a file when the
// game starts; then the lines go there once each frame has looked at the window's events (which
// sends the last frame's picture to the display), and when a screen ends, each led by the frames
// shown and the steps run since start when it was said:
//
//     412 1020 screen Level          a screen took its title: from now on it reads the keys
//     415 1026 key 58 read           a key press the screen was handed (sf::Keyboard code)
//     415 1026 key 58 dropped        one that no screen read (the intro, a screen setting up)
//     415 1026 click 0 read          a mouse button, the same way
//     416 1027 shown                 the frame that took those presses is on the display, and
//                                    the lines about it (its state, the window) are written
//     420 1041 state level wave 1 introduction
//                                    what the screen is at, said once the frame showing it is
//                                    on the display
//     430 1080 window 1280 720       the window's size after a mode change or a resize, shown
//     431 1140 tick                  every sixty steps: the game is running
//     900 2400 screen ended          the screen's last frame is over
//
// Nothing of this changes what the game draws, plays or reads. The file holds at most
// kLimit bytes; what comes later is left out.

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvane {

class stateReport {
public:
    static constexpr std::size_t kLimit = 8u << 20;
    static constexpr std::uint64_t kTickSteps = 60;

    // Reports to `path` from now on (the game opens what KORVANE_STATE_REPORT names at start);
    // an empty path, or a file that cannot be made, reports nothing. The counts start again.
    static void open(const std::string& path);
    // Opens what the environment names, if anything.
    static void openFromEnvironment();
    static void close();
    static bool on();

    // The frame loop counts, and once it has said what the frame shows, a frame shown after
    // presses were reported says so.
    static void frameShown();
    static void frameReported();
    static void stepRun();
    // The window's mode or size changed; the frame loop asks once a frame of it is shown whether
    // it did since the last time (a new report starts with no change).
    static void windowResized();
    static bool takeWindowChange();

    // One line, after the counts. The lines go to the file when the frame loop has looked at
    // the window's events, which sends the last frame's picture to the display: a test that
    // reads what a frame shows finds that picture there. The loop calls framePresented then,
    // and once more when a screen ends.
    static void say(const std::string& line);
    static void framePresented();
    // A key or button press: read by a screen, or dropped.
    static void input(const char* kind, int code, bool read);

    static std::uint64_t frames();
    static std::uint64_t steps();
};

}  // namespace korvane
