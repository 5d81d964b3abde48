// Renders an exact number of frames of one screen (or of one layer of a screen) in the game's
// own window, so that the work of a frame can be counted in instructions rather than timed: on
// a shared machine wall-clock rates are noise, instruction counts are not.
//
//   korvane_frames SCENE FRAMES
//
// Scenes: floor (clear and display only, the game's window), intro, menu, options, info, wave,
// boss, pause, victory, defeat; and single layers over a cleared window: stars0, stars2 (the
// starfield of the side screens and of the menu and level), hexgrid0, hexgrid1 (options and
// info; menu), formation, killer, ship.
//
// The scene is first stepped to a fixed point (the same points the picture test uses), then
// FRAMES frames follow, each one step, the drawing and the display, with the frame-rate limit
// off. Under callgrind only those frames are counted:
//   valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no
//            --callgrind-out-file=/dev/null korvane_frames menu 5
// (tools/perf/frame-instructions.sh runs every scene and layer that way)
// and the "Collected" total is the instructions of all threads (the renderer's too) in them.
// Run from anywhere: the assets are read from the built game folder.

#include "app/gameWindow.hpp"
#include "base/frameLoop.hpp"
#include "base/platform.hpp"
#include "base/screenScale.hpp"
#include "effects/hexgrid.hpp"
#include "effects/starfield.hpp"
#include "level/levelScreen.hpp"
#include "objects/enemyWave.hpp"
#include "objects/killer.hpp"
#include "objects/player.hpp"
#include "screens/infoScreen.hpp"
#include "screens/introScreen.hpp"
#include "screens/loseScreen.hpp"
#include "screens/menuScreen.hpp"
#include "screens/optionsScreen.hpp"
#include "screens/winScreen.hpp"

#include <valgrind/callgrind.h>
#include <SFML/System/Clock.hpp>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using korvane::kTimePerFrame;

sf::Event keyPress(sf::Keyboard::Key key) {
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

// A layer drawn alone over a cleared window, stepped like its screen steps it.
class layerScreen final : public korvane::frameScreen {
public:
    layerScreen(std::function<void(sf::RenderWindow&)> step, std::function<void(sf::RenderWindow&)> draw)
        : m_step(std::move(step)), m_draw(std::move(draw)) {}
    bool handleEvent(sf::RenderWindow&, const sf::Event&) override { return true; }
    bool step(sf::RenderWindow& window, sf::Time) override {
        if (m_step) m_step(window);
        return true;
    }
    void render(sf::RenderWindow& window) override {
        window.clear(sf::Color::Black);
        if (m_draw) m_draw(window);
    }

protected:
    int& resultSlot() override { return m_result; }
    void setUp(sf::RenderWindow&) override {}

private:
    std::function<void(sf::RenderWindow&)> m_step;
    std::function<void(sf::RenderWindow&)> m_draw;
    int m_result = 0;
};

void stepScreen(korvane::frameScreen& screen, sf::RenderWindow& window, int steps,
                korvane::manualClock* sequence = nullptr) {
    for (int i = 0; i < steps; ++i) {
        if (sequence) sequence->advance(kTimePerFrame);
        screen.beginFrame(window);
        screen.step(window, kTimePerFrame);
        screen.endSteps(window);
    }
}

// CPU time of the whole process, every thread (the renderer's) included.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The process's peak resident memory in MB.
double peakMemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    }
    return 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: korvane_frames SCENE FRAMES\n");
        return 2;
    }
    const std::string scene = argv[1];
    const int frames = std::atoi(argv[2]);
    std::filesystem::current_path(KORVANE_GAME_DIR);

    sf::RenderWindow window;
    korvane::createGameWindow(window);
    if (!window.isOpen()) return 1;
    const float scale = korvane::desktopMode().width / 800.f;

    // Every screen owns what it builds; keep them all alive here for the frames.
    std::unique_ptr<korvane::frameScreen> screen;
    korvane::manualClock sequence;
    korvane::manualClock fireClock;
    std::unique_ptr<korvane::starfield> stars;
    std::unique_ptr<korvane::hexgrid> grid;
    std::unique_ptr<korvane::enemyWave> formation;
    std::unique_ptr<korvane::killer> boss;
    std::unique_ptr<korvane::player> ship;
    bool withSequence = false;

    if (scene == "floor") {
        screen = std::make_unique<layerScreen>(nullptr, nullptr);
    } else if (scene == "intro") {
        auto intro = std::make_unique<korvane::introScreen>();
        intro->start(window, sequence);
        withSequence = true;
        stepScreen(*intro, window, 200, &sequence);
        screen = std::move(intro);
    } else if (scene == "menu") {
        auto menu = std::make_unique<korvane::menuScreen>();
        menu->start(window);
        stepScreen(*menu, window, 150);
        screen = std::move(menu);
    } else if (scene == "options") {
        auto options = std::make_unique<korvane::optionsScreen>();
        options->start(window);
        stepScreen(*options, window, 150);
        screen = std::move(options);
    } else if (scene == "info") {
        auto info = std::make_unique<korvane::infoScreen>();
        info->start(window);
        stepScreen(*info, window, 150);
        screen = std::move(info);
    } else if (scene == "wave" || scene == "boss" || scene == "pause") {
        auto level = std::make_unique<korvane::levelScreen>(window, &fireClock);
        level->start(window);
        for (int i = 0; i < 601; ++i) {
            level->step(window, kTimePerFrame);
            fireClock.advance(kTimePerFrame);
        }
        if (scene == "boss") {
            level->handleEvent(window, keyPress(sf::Keyboard::B));
            stepScreen(*level, window, 660);  // past the boss's introduction: the fight
        } else if (scene == "pause") {
            level->handleEvent(window, keyPress(sf::Keyboard::P));
        }
        screen = std::move(level);
    } else if (scene == "victory" || scene == "defeat") {
        std::unique_ptr<korvane::closingScreen> closing;
        if (scene == "victory") {
            closing = std::make_unique<korvane::winScreen>();
        } else {
            closing = std::make_unique<korvane::loseScreen>();
        }
        closing->start(window);
        stepScreen(*closing, window, 100);
        screen = std::move(closing);
    } else if (scene == "stars0" || scene == "stars2") {
        stars = std::make_unique<korvane::starfield>(window, scene == "stars0" ? 0 : 2, scale);
        screen = std::make_unique<layerScreen>([&](sf::RenderWindow& w) { stars->update(w, kTimePerFrame); },
                                               [&](sf::RenderWindow& w) { w.draw(*stars); });
    } else if (scene == "hexgrid0" || scene == "hexgrid1") {
        grid =
            std::make_unique<korvane::hexgrid>(window, scene == "hexgrid0" ? 0 : 1, korvane::screenScale::ofDesktop());
        screen = std::make_unique<layerScreen>(nullptr, [&](sf::RenderWindow& w) { w.draw(*grid); });
    } else if (scene == "formation") {
        formation = std::make_unique<korvane::enemyWave>();
        formation->spawn(window, 4, 10, scale);
        screen = std::make_unique<layerScreen>([&](sf::RenderWindow&) { formation->animate(kTimePerFrame); },
                                               [&](sf::RenderWindow& w) { w.draw(*formation); });
    } else if (scene == "killer") {
        boss = std::make_unique<korvane::killer>();
        boss->setup(window, scale);
        boss->moveParts(0.f, 150.f * scale);
        screen = std::make_unique<layerScreen>(
            [&](sf::RenderWindow&) {
                boss->pulseEyes(kTimePerFrame);
                boss->animateMandibles(kTimePerFrame, scale);
            },
            [&](sf::RenderWindow& w) { w.draw(*boss); });
    } else if (scene == "ship") {
        ship = std::make_unique<korvane::player>(0, scale);
        ship->setPosition(400.f * scale, 450.f * scale);
        screen = std::make_unique<layerScreen>(nullptr, [&](sf::RenderWindow& w) { w.draw(*ship); });
    } else {
        std::fprintf(stderr, "korvane_frames: unknown scene %s\n", scene.c_str());
        return 2;
    }
    window.setFramerateLimit(0);

    // One frame drawn before counting, so first-use work (glyphs, uploads) stays out.
    screen->render(window);
    window.display();

    const double cpuBefore = cpuSeconds();
    sf::Clock clock;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < frames; ++i) {
        if (withSequence) sequence.advance(kTimePerFrame);
        screen->beginFrame(window);
        screen->step(window, kTimePerFrame);
        screen->endSteps(window);
        screen->render(window);
        window.display();
        if (scene == "wave") fireClock.advance(kTimePerFrame);
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    const double seconds = clock.getElapsedTime().asSeconds();
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("%s: %d frames at %ux%u in %.3f s; CPU %.3f ms a frame; peak memory %.1f MB\n", scene.c_str(), frames,
                window.getSize().x, window.getSize().y, seconds, frames > 0 ? 1000.0 * cpu / frames : 0.0,
                peakMemoryMb());
    return 0;
}
