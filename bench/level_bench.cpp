// The level's costs: setting it up, one simulation step of each fight, and whole frames (a step
// plus the drawing) on the software renderer with the game's 4x antialiasing, including the
// worst frames: the one in which a finished wave makes way for the next, and those in which
// the boss's volleys fire.
// Run under a virtual display at least 1920x1080, with silent audio:
//   ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1920x1080x24" ./bench/korvane_bench --benchmark_filter=Level

#include "base/frameLoop.hpp"
#include "base/platform.hpp"
#include "effects/starfield.hpp"
#include "level/levelScreen.hpp"

#include <benchmark/benchmark.h>
#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

namespace {

using korvane::kTimePerFrame;
using korvane::levelScreen;
using clockType = std::chrono::steady_clock;

const double kFrameBudgetMs = 1000.0 / 60.0;

// One window per size with the game's context settings (4x antialiasing), unthrottled.
sf::RenderWindow& levelWindow(unsigned width, unsigned height) {
    static std::map<std::pair<unsigned, unsigned>, std::unique_ptr<sf::RenderWindow>> windows;
    auto& window = windows[{width, height}];
    if (!window) {
        sf::ContextSettings settings(24, 8, 4, 4, 0);
        window =
            std::make_unique<sf::RenderWindow>(sf::VideoMode(width, height), "level bench", sf::Style::None, settings);
        window->setVerticalSyncEnabled(false);
    }
    sf::Event ignored;
    while (window->pollEvent(ignored)) {
    }
    return *window;
}

sf::Event keyPress(sf::Keyboard::Key key) {
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

double millisecondsSince(clockType::time_point start) {
    return std::chrono::duration<double, std::milli>(clockType::now() - start).count();
}

// A level started in the built game's folder on a desktop of the window's size, its intro over.
struct levelRig {
    levelRig(unsigned width, unsigned height) : window(levelWindow(width, height)) {
        std::filesystem::current_path(KORVANE_GAME_DIR);
        korvane::overrideDesktopMode(sf::VideoMode(width, height));
        level = std::make_unique<levelScreen>(window, &fireClock);
        level->start(window);
        window.setFramerateLimit(0);
        skipIntros();
    }
    ~levelRig() { korvane::overrideDesktopMode(std::nullopt); }

    void skipIntros() { level->setIntroClocks(sf::seconds(10.5f), sf::seconds(10.5f)); }
    void press(sf::Keyboard::Key key) { level->handleEvent(window, keyPress(key)); }
    // Into the fight with the boss: its first step, its entry, then past its intro.
    void toBoss() {
        press(sf::Keyboard::B);
        for (int i = 0; i < 61; ++i) step();
        skipIntros();
    }
    // Nobody runs out of health, so a fight lasts as long as the bench needs.
    void step() {
        level->shipToSetUp().m_health = 100;
        level->bossToSetUp().m_health = 100;
        level->step(window, kTimePerFrame);
        fireClock.advance(kTimePerFrame);
    }
    // One frame as the loop runs it: a step, the drawing and the swap (which waits for the
    // renderer to finish).
    double frame() {
        const auto start = clockType::now();
        step();
        level->render(window);
        window.display();
        return millisecondsSince(start);
    }

    korvane::manualClock fireClock;
    sf::RenderWindow& window;
    std::unique_ptr<levelScreen> level;
};

void reportFrames(benchmark::State& state, double total, double worst, std::int64_t frames) {
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["fps"] = 1000.0 * static_cast<double>(frames) / total;
    state.counters["worst_over_budget"] = worst / kFrameBudgetMs;
}

// Loading every file and building everything, as run does before its loop.
void BM_LevelSetUp(benchmark::State& state) {
    sf::RenderWindow& window = levelWindow(800, 600);
    std::filesystem::current_path(KORVANE_GAME_DIR);
    korvane::overrideDesktopMode(sf::VideoMode(800, 600));
    for (auto _ : state) {
        levelScreen level(window);
        level.start(window);
        benchmark::DoNotOptimize(level.score().score());
    }
    korvane::overrideDesktopMode(std::nullopt);
}
BENCHMARK(BM_LevelSetUp)->Unit(benchmark::kMillisecond);

// The simulation alone: one step of the wave fight (forty enemies) or of the boss fight.
void BM_LevelWaveStep(benchmark::State& state) {
    levelRig rig(800, 600);
    for (auto _ : state) rig.step();
}
BENCHMARK(BM_LevelWaveStep)->Unit(benchmark::kMicrosecond);

void BM_LevelBossStep(benchmark::State& state) {
    levelRig rig(800, 600);
    rig.toBoss();
    for (auto _ : state) rig.step();
}
BENCHMARK(BM_LevelBossStep)->Unit(benchmark::kMicrosecond);

// Whole frames, three seconds' worth per iteration (every volley of the boss fires in them),
// after a second of frames in which the fonts' glyphs and the renderer's shaders are prepared.
void BM_LevelFrame(benchmark::State& state, bool boss) {
    levelRig rig(static_cast<unsigned>(state.range(0)), static_cast<unsigned>(state.range(1)));
    if (boss) rig.toBoss();
    for (int i = 0; i < 60; ++i) rig.frame();
    double total = 0, worst = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 180; ++i, ++frames) {
            const double ms = rig.frame();
            total += ms;
            worst = std::max(worst, ms);
        }
    }
    reportFrames(state, total, worst, frames);
}
BENCHMARK_CAPTURE(BM_LevelFrame, wave, false)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, boss, true)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The floor under every level frame is its star background. Level frames and frames of the
// background alone, alternated in one run so the machine's load skews both alike.
void BM_LevelFrameOverBackground(benchmark::State& state, bool boss) {
    levelRig rig(static_cast<unsigned>(state.range(0)), static_cast<unsigned>(state.range(1)));
    if (boss) rig.toBoss();
    korvane::starfield background(rig.window, 2, rig.level->scale().x);
    for (int i = 0; i < 60; ++i) rig.frame();
    double levelTotal = 0, backgroundTotal = 0;
    for (auto _ : state) {
        levelTotal += rig.frame();
        const auto start = clockType::now();
        background.update(rig.window, kTimePerFrame);
        rig.window.clear();
        rig.window.draw(background);
        rig.window.display();
        backgroundTotal += millisecondsSince(start);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["level_ms"] = levelTotal / frames;
    state.counters["background_ms"] = backgroundTotal / frames;
    state.counters["level_over_background"] = levelTotal / backgroundTotal;
}
BENCHMARK_CAPTURE(BM_LevelFrameOverBackground, wave, false)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrameOverBackground, boss, true)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

// What the formation's forty sprites (forty textures, one draw each) cost in a wave frame:
// frames with and without it, alternated.
void BM_LevelFormationShare(benchmark::State& state) {
    levelRig rig(800, 600);
    for (int i = 0; i < 60; ++i) rig.frame();
    double withTotal = 0, withoutTotal = 0;
    for (auto _ : state) {
        withTotal += rig.frame();
        rig.level->formationToSetUp().m_ready = false;  // not drawn (nor fought) in this frame
        withoutTotal += rig.frame();
        rig.level->formationToSetUp().m_ready = true;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["with_ms"] = withTotal / frames;
    state.counters["without_ms"] = withoutTotal / frames;
    state.counters["formation_share"] = (withTotal - withoutTotal) / withTotal;
}
BENCHMARK(BM_LevelFormationShare)->Iterations(120)->Unit(benchmark::kMillisecond);

// The frame in which a wave is finished and the next formation of forty is laid out.
void BM_LevelWaveEndFrame(benchmark::State& state) {
    levelRig rig(800, 600);
    rig.press(sf::Keyboard::Delete);  // once unmeasured: the first caption's glyphs are prepared
    for (int i = 0; i < 10; ++i) rig.frame();
    double total = 0, worst = 0;
    for (auto _ : state) {
        rig.level->setWaveNumber(1);
        rig.skipIntros();
        rig.press(sf::Keyboard::Delete);
        const double ms = rig.frame();
        total += ms;
        worst = std::max(worst, ms);
    }
    reportFrames(state, total, worst, state.iterations());
}
BENCHMARK(BM_LevelWaveEndFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
