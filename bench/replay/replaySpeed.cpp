// How many times real time the replay viewer plays a run, at normal speed and with fast-forward
// held, in the game's own window on the desktop it finds (run it on a virtual display of the size
// to measure, e.g. 1920x1080). A run is first recorded without drawing: a scripted player on the
// level, one step a frame, for FRAMES frames (then it leaves); the viewer then plays it twice
// through the real frame loop (60 fps limit as in the game), and the harness prints the run's
// length, the wall time of each playback, their ratio to real time, and whether both ended the
// same.
//
//   korvane_replay_speed [FRAMES]        (default 2400: 40 s of play)
//
// Run from anywhere: the assets are read from the built game folder.

#include "app/gameWindow.hpp"
#include "base/frameLoop.hpp"
#include "base/platform.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"
#include "level/tapePlayback.hpp"
#include "screens/replayScreen.hpp"

#include <SFML/Audio/Listener.hpp>
#include <SFML/System/Clock.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

sf::Event key(sf::Keyboard::Key code, bool pressed) {
    sf::Event event{};
    event.type = pressed ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    event.key.code = code;
    return event;
}

// A player who sways left and right and fires twice a second.
korvane::recording recordRun(sf::RenderWindow& window, int frames) {
    korvane::levelTape tape = korvane::levelTape::recorder(20261216u, "bench");
    korvane::levelScreen level(window, nullptr, &tape);
    level.playUnseen();
    level.start(window);
    bool goesOn = true;
    for (int frame = 0; goesOn && frame < frames; ++frame) {
        if (frame % 120 == 0) goesOn = level.handleEvent(window, key(sf::Keyboard::Left, frame % 240 == 0));
        if (goesOn && frame % 120 == 0) goesOn = level.handleEvent(window, key(sf::Keyboard::Right, frame % 240 != 0));
        if (goesOn && frame % 30 == 0) goesOn = level.handleEvent(window, key(sf::Keyboard::Space, true));
        if (goesOn && frame % 30 == 1) goesOn = level.handleEvent(window, key(sf::Keyboard::Space, false));
        if (goesOn) goesOn = level.step(window, korvane::kTimePerFrame) && level.endSteps(window);
    }
    const int result = goesOn ? korvane::kLevelLeft : korvane::levelScreen::result;
    return tape.finish(korvane::endOfRun(level.outcome(), result, tape.steps()));
}

struct playback {
    double seconds = 0;
    int steps = 0;
    int score = 0;
    bool keptToRun = false;
};

playback play(sf::RenderWindow& window, const korvane::recording& run, bool fast) {
    korvane::replayScreen viewer(window, run, "2026-12-16T04:00:00Z");
    viewer.start(window);
    if (fast) viewer.handleEvent(window, key(sf::Keyboard::F, true));
    sf::Clock wall;
    korvane::systemClock frameClock;
    sf::Time accumulator;
    const korvane::eventSource none = [](sf::Event&) { return false; };
    while (korvane::pumpFrame(window, viewer, frameClock, accumulator, none)) {
    }
    playback result;
    result.seconds = wall.getElapsedTime().asSeconds();
    result.steps = viewer.tape().steps();
    result.score = viewer.outcome().score;
    result.keptToRun = !viewer.tape().firstDifference();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 2400;
    std::filesystem::current_path(KORVANE_GAME_DIR);
    sf::RenderWindow window;
    korvane::createGameWindow(window);
    if (!window.isOpen()) return 1;
    sf::Listener::setGlobalVolume(0.f);

    const korvane::recording run = recordRun(window, frames);
    const double played = run.end.steps * korvane::kTimePerFrame.asSeconds();
    std::printf("screen %ux%u, a run of %d steps (%.1f s of play)\n", run.screenWidth, run.screenHeight, run.end.steps,
                played);
    const playback normal = play(window, run, false);
    const playback fast = play(window, run, true);
    for (const auto& [name, result] : {std::pair{"normal", normal}, std::pair{"fast-forward", fast}})
        std::printf("%-12s %6.1f s wall, %.2f x real time, steps %d, score %d, kept to the run: %s\n", name,
                    result.seconds, played / result.seconds, result.steps, result.score,
                    result.keptToRun ? "yes" : "no");
    std::printf("fast-forward over normal: %.2f\n", normal.seconds / fast.seconds);
    return normal.steps == fast.steps && normal.score == fast.score && normal.keptToRun && fast.keptToRun ? 0 : 1;
}
