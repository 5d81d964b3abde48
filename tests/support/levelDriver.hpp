#pragma once
// The level in a window of the test's choosing, driven only through its frame hooks; its fire
// clock moves with the steps, as the wall clock would.

#include "base/frameLoop.hpp"
#include "level/levelScreen.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

#include <functional>

namespace korvane::testing {

struct levelDriver {
    explicit levelDriver(sf::RenderWindow& window, const controlSettings& controls = {})
        : level(window, &fireClock, nullptr, controls) {
        level.start(window);
    }
    // `before` sets the level up before it starts (a practice start, say).
    levelDriver(sf::RenderWindow& window, const std::function<void(levelScreen&)>& before) : level(window, &fireClock) {
        before(level);
        level.start(window);
    }
    void play(sf::RenderWindow& window, int steps) {
        for (int i = 0; i < steps; ++i) {
            level.step(window, kTimePerFrame);
            fireClock.advance(kTimePerFrame);
        }
    }
    manualClock fireClock;
    levelScreen level;
};

}  // namespace korvane::testing
