#pragma once
// A level set up in a temporary run folder (with the built game's assets when there are any),
// driven step by step with synthetic keys and a fire clock that moves with the steps.

#include "app/settings.hpp"
#include "base/frameLoop.hpp"
#include "base/platform.hpp"
#include "level/levelScreen.hpp"
#include "support/testWindow.hpp"

#include <SFML/Window/VideoMode.hpp>

#include <memory>
#include <optional>

namespace korvane::testing {

struct levelSettings {
    int volume = 40;
    int effects = 40;
    int difficulty = 1;
};

class levelRig {
public:
    explicit levelRig(std::optional<levelSettings> settings = levelSettings{}, sf::Vector2u desktop = {800, 600},
                      bool withAssets = true, const controlSettings& controls = {})
        : folder(withAssets) {
        if (settings) {
            opstruct record;
            record.m_volume = settings->volume;
            record.m_effects = settings->effects;
            record.m_difficulty = settings->difficulty;
            opstruct::saveOptions(record, kOptionsPath.c_str());
        }
        overrideDesktopMode(sf::VideoMode(desktop.x, desktop.y));
        level = std::make_unique<levelScreen>(window, &fireClock, nullptr, controls);
    }
    ~levelRig() { overrideDesktopMode(std::nullopt); }

    // Sets up the level; false when it had already run.
    bool start() { return level->start(window); }
    // Jumps past the ten-second introductions of the first wave and of the level.
    void skipIntros() { level->setIntroClocks(sf::seconds(10.5f), sf::seconds(10.5f)); }
    // Runs steps as the frame loop would, one frame each, the wall clock moving along; false
    // once the level ended.
    bool play(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            if (!level->step(window, kTimePerFrame)) return false;
            fireClock.advance(kTimePerFrame);
        }
        return true;
    }
    bool press(sf::Keyboard::Key key) { return level->handleEvent(window, keyPressed(key)); }
    bool release(sf::Keyboard::Key key) { return level->handleEvent(window, keyReleased(key)); }
    bool send(const sf::Event& event) { return level->handleEvent(window, event); }

    scopedRunFolder folder;
    manualClock fireClock;
    sf::RenderWindow& window = testWindow();
    std::unique_ptr<levelScreen> level;
};

}  // namespace korvane::testing
