// Frame cost of the backgrounds and the main menu on the software renderer, with the stars
// batched as the game draws them and, for comparison, drawn one shape at a time.
// Run under a virtual display at least 1920x1080:
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./bench/korvane_bench --benchmark_filter='Starfield|Menu'

#include "base/frameLoop.hpp"
#include "base/platform.hpp"
#include "base/screenScale.hpp"
#include "effects/hexgrid.hpp"
#include "effects/starfield.hpp"
#include "screens/menuScreen.hpp"

#include <benchmark/benchmark.h>
#include <SFML/Graphics/RenderWindow.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>

namespace {

using korvane::kTimePerFrame;
using clockType = std::chrono::steady_clock;

// One window per size, with the game's own context settings (4x antialiasing).
sf::RenderWindow& windowOf(unsigned width, unsigned height) {
    static std::map<std::pair<unsigned, unsigned>, std::unique_ptr<sf::RenderWindow>> windows;
    auto& window = windows[{width, height}];
    if (!window) {
        sf::ContextSettings settings(24, 8, 4, 4, 0);
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(width, height), "bench", sf::Style::None, settings);
        window->setVerticalSyncEnabled(false);
        window->setFramerateLimit(0);
    }
    sf::Event ignored;
    while (window->pollEvent(ignored)) {
    }
    return *window;
}

// The plain way: one draw per star, small ones first, then the glows, then the big star.
void drawOneByOne(sf::RenderTarget& target, const korvane::starfield& field) {
    for (const float radius : {1.f, 5.f, 50.f})
        for (const korvane::star& star : field.stars())
            if (star.getRadius() == radius) target.draw(star);
}

double starfieldFrame(sf::RenderWindow& window, korvane::starfield& field, bool batched) {
    const auto start = clockType::now();
    field.update(window, kTimePerFrame);
    window.clear();
    if (batched) {
        window.draw(field);
    } else {
        drawOneByOne(window, field);
    }
    window.display();  // the swap waits for the frame to be rendered
    return std::chrono::duration<double, std::milli>(clockType::now() - start).count();
}

// The floor under every frame: clearing and showing an empty window (4x antialiased).
void BM_EmptyFrame(benchmark::State& state) {
    sf::RenderWindow& window = windowOf(state.range(0), state.range(1));
    for (auto _ : state) {
        window.clear();
        window.display();
    }
}
BENCHMARK(BM_EmptyFrame)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// Arguments: window width and height.
void BM_StarfieldFrame(benchmark::State& state, bool batched) {
    const float scale = state.range(0) / 800.f;
    sf::RenderWindow& window = windowOf(state.range(0), state.range(1));
    korvane::starfield field(window, 2, scale);
    for (auto _ : state) starfieldFrame(window, field, batched);
}
BENCHMARK_CAPTURE(BM_StarfieldFrame, batched, true)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StarfieldFrame, oneByOne, false)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);

// Both ways side by side in each iteration, so the ratio is not skewed by the machine's load.
void BM_StarfieldNaiveOverBatched(benchmark::State& state) {
    const float scale = state.range(0) / 800.f;
    sf::RenderWindow& window = windowOf(state.range(0), state.range(1));
    korvane::starfield batchedField(window, 2, scale);
    korvane::starfield naiveField(window, 2, scale);
    double batchedTotal = 0, naiveTotal = 0;
    for (auto _ : state) {
        batchedTotal += starfieldFrame(window, batchedField, true);
        naiveTotal += starfieldFrame(window, naiveField, false);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["batched_ms"] = batchedTotal / frames;
    state.counters["naive_ms"] = naiveTotal / frames;
    state.counters["naive_over_batched"] = naiveTotal / batchedTotal;
}
BENCHMARK(BM_StarfieldNaiveOverBatched)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// The whole menu: run folder with the built game's fonts, desktop of the window's size.
struct menuRig {
    menuRig(sf::RenderWindow& window, unsigned width, unsigned height) {
        std::filesystem::current_path(KORVANE_GAME_DIR);
        korvane::overrideDesktopMode(sf::VideoMode(width, height));
        korvane::menuScreen::result = 0;
        std::cout.setstate(std::ios::failbit);  // its console lines are not wanted here
        menu = std::make_unique<korvane::menuScreen>();
        menu->start(window);
        std::cout.clear();
        window.setFramerateLimit(0);
        for (int i = 0; i < 90; ++i) menu->step(window, kTimePerFrame);  // past the fade-in
    }
    std::unique_ptr<korvane::menuScreen> menu;
};

double menuFrame(sf::RenderWindow& window, korvane::menuScreen& menu) {
    const auto start = clockType::now();
    menu.step(window, kTimePerFrame);
    menu.render(window);
    window.display();
    return std::chrono::duration<double, std::milli>(clockType::now() - start).count();
}

// The same frame drawn the simple way: both backgrounds shape by shape, and the veil laid over
// the whole window rather than folded into the layers' colours.
double naiveMenuFrame(sf::RenderWindow& window, korvane::menuScreen& menu, korvane::starfield& field,
                      const korvane::hexgrid& grid) {
    const auto start = clockType::now();
    menu.step(window, kTimePerFrame);
    field.update(window, kTimePerFrame);
    window.clear();
    drawOneByOne(window, field);
    for (const sf::ConvexShape& hexagon : grid.hexagons()) window.draw(hexagon);
    window.draw(menu.title());
    for (std::size_t i = 0; i < 3; ++i) window.draw(menu.item(i));
    window.draw(menu.veil());
    window.display();
    return std::chrono::duration<double, std::milli>(clockType::now() - start).count();
}

void BM_MenuFrame(benchmark::State& state) {
    sf::RenderWindow& window = windowOf(state.range(0), state.range(1));
    menuRig rig(window, state.range(0), state.range(1));
    for (auto _ : state) menuFrame(window, *rig.menu);
}
BENCHMARK(BM_MenuFrame)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_MenuNaiveOverBatched(benchmark::State& state) {
    sf::RenderWindow& window = windowOf(state.range(0), state.range(1));
    menuRig rig(window, state.range(0), state.range(1));
    const float scale = state.range(0) / 800.f;
    korvane::starfield field(window, 2, scale);
    const korvane::hexgrid grid(window, 1, korvane::screenScale({float(state.range(0)), float(state.range(1))}));
    double batchedTotal = 0, naiveTotal = 0;
    for (auto _ : state) {
        batchedTotal += menuFrame(window, *rig.menu);
        naiveTotal += naiveMenuFrame(window, *rig.menu, field, grid);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["batched_ms"] = batchedTotal / frames;
    state.counters["naive_ms"] = naiveTotal / frames;
    state.counters["naive_over_batched"] = naiveTotal / batchedTotal;
}
BENCHMARK(BM_MenuNaiveOverBatched)->Args({800, 600})->Args({1920, 1080})->Iterations(60)->Unit(benchmark::kMillisecond);

// Update alone: the per-step cost of moving 5,700 stars.
void BM_StarfieldUpdate(benchmark::State& state) {
    sf::RenderWindow& window = windowOf(800, 600);
    korvane::starfield field(window, 2, 1.f);
    for (auto _ : state) {
        field.update(window, kTimePerFrame);
        benchmark::DoNotOptimize(field.stars().data());
    }
}
BENCHMARK(BM_StarfieldUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
