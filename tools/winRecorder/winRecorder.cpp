// Plays the level to a win on Infantile and keeps its recording, as the game itself records a
// run: the real level, fed key events frame by frame at the game's pace, its tape written out.
// A small bot plays: it calls the boss with B once the first wave's introduction is over, and
// against the boss steps out from under what falls on the ship, else keeps it under his eyes
// (the only place he can be hurt), firing whenever a shot is free. It reads the boss's eyes and
// shots from the level, as a player reads them from the screen. The boss is beaten by shots.
//
//     korvane_win_recorder GAME_DIR OUT_FILE [SEED]
//
// GAME_DIR is the built game's folder (its pictures, sounds and fonts are used in place).
// Exits 0 with OUT_FILE written when the boss was beaten, 1 when the run was lost.

#include "app/commandLine.hpp"
#include "app/frameLoop.hpp"
#include "app/platform.hpp"
#include "app/recording.hpp"
#include "app/replayRunner.hpp"
#include "app/settings.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <list>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace korvane;
using sf::Keyboard;

constexpr int kInfantile = 0;
// Long enough for any fight; a run still going then is given up.
constexpr int kMostFrames = 60 * 60 * 15;
// How far (in pixels) the ship's gun may be from the middle of the eyes before it moves.
constexpr float kAimSlack = 4.f;
// What the bot dodges (pixels at 800x600): shots this far above the ship, missiles at any
// height (they hang, then fall fast), within this much of either side of the ship.
constexpr float kShotReach = 140.f;
constexpr float kSideRoom = 24.f;
constexpr unsigned kScreenWidth = 800;
constexpr unsigned kScreenHeight = 600;

sf::Event keyEvent(Keyboard::Key key, bool pressed) {
    sf::Event event{};
    event.type = pressed ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    event.key.code = key;
    return event;
}

// A run folder of its own: the built game's assets linked in, the options set to Infantile.
std::filesystem::path makeRunFolder(const std::filesystem::path& gameDir) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("korvane-win-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    for (const char* assets : {"img", "sound", "fonts"})
        fs::create_directory_symlink(gameDir / assets, folder / assets);
    fs::current_path(folder);
    opstruct::saveOptions(opstruct{0, 0, kInfantile}, kOptionsPath.c_str());
    return folder;
}

// One frame's keys from what the level shows.
class winBot {
public:
    std::vector<sf::Event> keysFor(const levelScreen& level, int frame) {
        std::vector<sf::Event> keys;
        if (frame == 0) keys.push_back(keyEvent(Keyboard::Return, false));  // the menu's Return, let go
        const bool waveFighting = level.clocks().waveIntroOver();
        if (level.waveNumber() < 4) {
            // Past the first wave's introduction, straight to the boss.
            if (waveFighting && !m_calledBoss) {
                keys.push_back(keyEvent(Keyboard::B, true));
                keys.push_back(keyEvent(Keyboard::B, false));
                m_calledBoss = true;
            }
            return keys;
        }
        if (!level.boss().active() || !level.clocks().bossIntroOver()) return keys;
        // Keys are sent only from here on: the introduction takes none.
        aim(level, keys);
        fire(level, keys);
        return keys;
    }

private:
    // Out of the way of what falls on the ship first, then under the middle of the eyes.
    void aim(const levelScreen& level, std::vector<sf::Event>& keys) {
        const killer& boss = level.boss().boss();
        const player& ship = level.ship();
        const float scale = level.scale().x;
        const sf::FloatRect box(ship.getPosition(), ship.getSize() * scale);
        const float middle = box.left + 0.5f * box.width;
        const float width = static_cast<float>(kScreenWidth);
        std::optional<float> threat;
        const auto watch = [&](const std::list<ammo>& falling, float reach) {
            for (const ammo& projectile : falling) {
                const sf::Vector2f at = projectile.getPosition();
                const bool above = at.y < box.top + box.height && at.y > box.top - reach * scale;
                const bool inColumn =
                    at.x > box.left - kSideRoom * scale && at.x < box.left + box.width + kSideRoom * scale;
                if (above && inColumn && (!threat || std::abs(at.x - middle) < std::abs(*threat - middle)))
                    threat = at.x;
            }
        };
        watch(boss.m_shots, kShotReach);
        watch(boss.m_missiles, static_cast<float>(kScreenHeight));
        bool goLeft = false;
        bool goRight = false;
        if (threat) {
            goLeft = *threat > middle;
            if (goLeft && box.left < kSideRoom * scale) goLeft = false;
            if (!goLeft && box.left + box.width > width * scale - kSideRoom * scale) goLeft = true;
            goRight = !goLeft;
        } else {
            const sf::FloatRect gunSprite = ship.m_sprite.getGlobalBounds();
            const float gun = gunSprite.left + 0.5f * gunSprite.width;
            const float eyes = boss.m_eyes.getPosition().x + 0.5f * boss.m_eyes.getSize().x;
            goLeft = gun > eyes + kAimSlack;
            goRight = gun < eyes - kAimSlack;
        }
        send(keys, Keyboard::Left, goLeft, m_left);
        send(keys, Keyboard::Right, goRight, m_right);
    }

    void fire(const levelScreen& level, std::vector<sf::Event>& keys) {
        // A press, then its release the next frame: the ship fires once a press, two shots at most.
        if (m_fireDown) {
            keys.push_back(keyEvent(Keyboard::Space, false));
            m_fireDown = false;
        } else if (level.ship().m_shots.size() < 2) {
            keys.push_back(keyEvent(Keyboard::Space, true));
            m_fireDown = true;
        }
    }

    static void send(std::vector<sf::Event>& keys, Keyboard::Key key, bool down, bool& held) {
        if (held == down) return;
        held = down;
        keys.push_back(keyEvent(key, down));
    }

    bool m_calledBoss = false;
    bool m_left = false;
    bool m_right = false;
    bool m_fireDown = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: korvane_win_recorder GAME_DIR OUT_FILE [SEED]" << std::endl;
        return 2;
    }
    const std::filesystem::path gameDir = std::filesystem::absolute(argv[1]);
    const std::filesystem::path outFile = std::filesystem::absolute(argv[2]);
    const std::uint32_t seed =
        argc == 4 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : std::random_device{}();
    const std::filesystem::path folder = makeRunFolder(gameDir);

    overrideDesktopMode(sf::VideoMode(kScreenWidth, kScreenHeight));
    sf::RenderWindow window(sf::VideoMode(kScreenWidth, kScreenHeight), "Korvane", sf::Style::None);
    levelTape tape = levelTape::recorder(seed, gameVersion());
    int result = kLevelLeft;
    runResult outcome;
    {
        levelScreen level(window, nullptr, &tape);
        if (!level.start(window)) return 1;
        winBot bot;
        bool goesOn = true;
        // At the game's own pace: the fire clock and the boss's voice run on the wall clock.
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; goesOn && frame < kMostFrames; ++frame) {
            for (const sf::Event& event : bot.keysFor(level, frame))
                if (goesOn) goesOn = level.handleEvent(window, event);
            if (goesOn) goesOn = level.step(window, kTimePerFrame);
            if (goesOn) level.endSteps(window);
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        std::cout << "boss health " << level.boss().boss().m_health << std::endl;
        result = levelScreen::result;
        outcome = level.outcome();
    }
    std::filesystem::remove_all(folder);
    const recordedEnd end = endOfRun(outcome, result, tape.steps());
    std::cout << "seed " << seed << ": " << end.how << ", score " << end.score << " wave " << end.wave << " lives "
              << end.lives << " steps " << end.steps << std::endl;
    if (result != kLevelWon) return 1;
    std::ofstream(outFile, std::ios::binary) << writeRecording(tape.finish(end));
    return 0;
}
