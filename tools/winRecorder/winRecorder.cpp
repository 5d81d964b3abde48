// Plays the level to a win on Infantile and keeps its recording, as the game itself records a
// run: the real level, fed key events frame by frame at the game's pace, its tape written out,
// and the run kept as the game's shell keeps it (data/replays and data/scores in a run folder
// of its own). A small bot plays and reads the level as a player reads the screen. By default
// it calls the boss with B once the first wave's introduction is over (a practice run); with
// --whole-level it fights the three waves first, with no practice key, so the run is ranked.
// In a wave it steps out from under a falling shot, else moves under the enemy its shot would
// meet soonest (the formation sways while the shot rises), and fires when a shot is free and
// would land. Against the boss it steps out from under what falls on the ship, else keeps it
// under his eyes (the only place he can be hurt), firing whenever a shot is free.
//
//     korvane_win_recorder [--whole-level] GAME_DIR OUT_FILE [SEED]
//
// GAME_DIR is the built game's folder (its pictures, sounds and fonts are used in place).
// Exits 0 with OUT_FILE written when the boss was beaten, 1 when the run was lost. A whole
// level's run folder is kept, and named on the last line ("run folder PATH"), so the real
// program can be asked about it; with KORVANE_SCREEN_SHOTS naming a folder, the victory screen
// of that ending and the info screen's Scores tab are written there as pictures.

#include "../levelDrive/levelDrive.hpp"

#include "app/commandLine.hpp"
#include "base/frameLoop.hpp"
#include "base/platform.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"
#include "level/tapePlayback.hpp"
#include "objects/ammo.hpp"
#include "objects/enemy.hpp"
#include "objects/enemyWave.hpp"
#include "objects/killer.hpp"
#include "objects/player.hpp"
#include "records/recording.hpp"
#include "records/runKeeper.hpp"
#include "screens/infoScreen.hpp"
#include "screens/winScreen.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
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

using tools::keyEvent;

// How far ahead the bot follows a shot it would fire: more steps than one takes to leave the screen.
constexpr int kShotSteps = 60;

// One frame's keys from what the level shows.
class winBot {
public:
    explicit winBot(bool wholeLevel) : m_wholeLevel(wholeLevel) {}

    std::vector<sf::Event> keysFor(const levelScreen& level, int frame) {
        std::vector<sf::Event> keys;
        if (frame == 0) keys.push_back(keyEvent(Keyboard::Return, false));  // the menu's Return, let go
        // Keys are sent only in a fight: the introductions take none, not even a release, so the
        // keys the bot holds stay the keys the level holds.
        const bool fighting = level.clocks().waveIntroOver() && level.clocks().bossIntroOver();
        if (!fighting) return keys;
        if (level.waveNumber() < 4) {
            if (m_wholeLevel) {
                fightWave(level, keys);
            } else if (!m_calledBoss) {
                // Past the first wave's introduction, straight to the boss.
                keys.push_back(keyEvent(Keyboard::B, true));
                keys.push_back(keyEvent(Keyboard::B, false));
                m_calledBoss = true;
            }
            return keys;
        }
        if (!level.boss().active()) return keys;
        const killer& boss = level.boss().boss();
        const float eyes = boss.m_eyes.getPosition().x + 0.5f * boss.m_eyes.getSize().x;
        const std::optional<float> threat =
            nearer(level, fallingOnShip(level, boss.m_shots, kShotReach),
                   fallingOnShip(level, boss.m_missiles, static_cast<float>(kScreenHeight)));
        steer(level, threat, eyes, kAimSlack, keys);
        fire(level.ship().m_shots.size() < 2, keys);
        return keys;
    }

private:
    // The wave: out from under the formation's shot, else under the enemy a shot would meet
    // soonest; a shot goes only when it would land.
    void fightWave(const levelScreen& level, std::vector<sf::Event>& keys) {
        const std::list<enemy>& enemies = level.formation().m_enemies;
        if (enemies.empty()) return;
        const std::array<sf::Vector2f, kShotSteps> sway = swayAhead(level);
        const player& ship = level.ship();
        const float gun = gunOf(ship);
        std::optional<float> target;
        for (const enemy& candidate : enemies) {
            const std::optional<float> met = metAt(level, candidate, sway, gun);
            if (met && (!target || std::abs(*met - gun) < std::abs(*target - gun))) target = met;
        }
        steer(level, fallingOnShip(level, level.formation().m_shots, kShotReach), target.value_or(gun), kAimSlack,
              keys);
        // The ship moves in the step before it fires.
        const float moved = static_cast<float>(ship.m_speed) * level.scale().x * kTimePerFrame.asSeconds();
        const float gunAtFire = gun + (m_right ? moved : 0.f) - (m_left ? moved : 0.f);
        fire(ship.m_shots.size() < 2 && wouldLand(level, enemies, sway, gunAtFire), keys);
    }

    // Where the formation will have moved after each of the next steps: a formation of one
    // enemy, swaying as the real one does, stepped ahead.
    static std::array<sf::Vector2f, kShotSteps> swayAhead(const levelScreen& level) {
        enemyWave probe;
        probe.m_sway = level.formation().m_sway;
        probe.m_enemies.push_back(level.formation().m_enemies.front());
        const sf::Vector2f start = probe.m_enemies.front().getPosition();
        std::array<sf::Vector2f, kShotSteps> moved{};
        for (std::size_t i = 1; i < moved.size(); ++i) {
            probe.update(kTimePerFrame, level.scale().x);
            moved[i] = probe.m_enemies.front().getPosition() - start;
        }
        return moved;
    }

    // A shot fired from `gun` now, step by step: in a fight it moves twice a step (the ship's
    // step and the fight's), then meets the formation as it stands after the steps before.
    template <class Meets>
    static void followShot(const levelScreen& level, float gun, Meets meets) {
        ammo shot(0, {gun, level.ship().getPosition().y}, level.scale().y);
        for (int step = 1; step < kShotSteps; ++step) {
            shot.update(kTimePerFrame);
            shot.update(kTimePerFrame);
            if (shot.getPosition().y < 0.f) return;
            if (meets(shot.getPosition(), step - 1)) return;
        }
    }

    // The middle of `target` when a shot from `gun` reaches its height; nullopt if it never does.
    static std::optional<float> metAt(const levelScreen& level, const enemy& target,
                                      const std::array<sf::Vector2f, kShotSteps>& sway, float gun) {
        const sf::FloatRect box = target.getGlobalBounds();
        std::optional<float> middle;
        followShot(level, gun, [&](sf::Vector2f at, int swayStep) {
            const sf::Vector2f moved = sway[static_cast<std::size_t>(swayStep)];
            if (at.y > box.top + box.height + moved.y) return false;
            middle = box.left + 0.5f * box.width + moved.x;
            return true;
        });
        return middle;
    }

    static bool wouldLand(const levelScreen& level, const std::list<enemy>& enemies,
                          const std::array<sf::Vector2f, kShotSteps>& sway, float gun) {
        bool lands = false;
        followShot(level, gun, [&](sf::Vector2f at, int swayStep) {
            const sf::Vector2f moved = sway[static_cast<std::size_t>(swayStep)];
            for (const enemy& target : enemies) {
                sf::FloatRect box = target.getGlobalBounds();
                box.left += moved.x;
                box.top += moved.y;
                if (box.contains(at)) lands = true;
            }
            return lands;
        });
        return lands;
    }

    // Where the ship's shot leaves from: the middle of its top edge.
    static float gunOf(const player& ship) {
        const sf::FloatRect sprite = ship.m_sprite.getGlobalBounds();
        return sprite.left + 0.5f * sprite.width;
    }

    // The falling shot nearest the ship's middle among those above it, within `reach` and beside it.
    static std::optional<float> fallingOnShip(const levelScreen& level, const std::list<ammo>& falling, float reach) {
        const player& ship = level.ship();
        const float scale = level.scale().x;
        const sf::FloatRect box(ship.getPosition(), ship.getSize() * scale);
        const float middle = box.left + 0.5f * box.width;
        std::optional<float> threat;
        for (const ammo& projectile : falling) {
            const sf::Vector2f at = projectile.getPosition();
            const bool above = at.y < box.top + box.height && at.y > box.top - reach * scale;
            const bool inColumn =
                at.x > box.left - kSideRoom * scale && at.x < box.left + box.width + kSideRoom * scale;
            if (above && inColumn && (!threat || std::abs(at.x - middle) < std::abs(*threat - middle))) threat = at.x;
        }
        return threat;
    }

    // Of two threats, the one nearer the ship's middle.
    static std::optional<float> nearer(const levelScreen& level, std::optional<float> a, std::optional<float> b) {
        if (!a || !b) return a ? a : b;
        const sf::FloatRect box(level.ship().getPosition(), level.ship().getSize() * level.scale().x);
        const float middle = box.left + 0.5f * box.width;
        return std::abs(*a - middle) <= std::abs(*b - middle) ? a : b;
    }

    // Out of the way of what falls on the ship first, then the gun under `target`.
    void steer(const levelScreen& level, std::optional<float> threat, float target, float slack,
               std::vector<sf::Event>& keys) {
        const player& ship = level.ship();
        const float scale = level.scale().x;
        const sf::FloatRect box(ship.getPosition(), ship.getSize() * scale);
        const float middle = box.left + 0.5f * box.width;
        const float width = static_cast<float>(kScreenWidth);
        bool goLeft = false;
        bool goRight = false;
        if (threat) {
            goLeft = *threat > middle;
            if (goLeft && box.left < kSideRoom * scale) goLeft = false;
            if (!goLeft && box.left + box.width > width * scale - kSideRoom * scale) goLeft = true;
            goRight = !goLeft;
        } else {
            const float gun = gunOf(ship);
            goLeft = gun > target + slack;
            goRight = gun < target - slack;
        }
        send(keys, Keyboard::Left, goLeft, m_left);
        send(keys, Keyboard::Right, goRight, m_right);
    }

    // A press, then its release the next frame: the ship fires once a press, two shots at most.
    void fire(bool wanted, std::vector<sf::Event>& keys) {
        if (m_fireDown) {
            keys.push_back(keyEvent(Keyboard::Space, false));
            m_fireDown = false;
        } else if (wanted) {
            keys.push_back(keyEvent(Keyboard::Space, true));
            m_fireDown = true;
        }
    }

    static void send(std::vector<sf::Event>& keys, Keyboard::Key key, bool down, bool& held) {
        if (held == down) return;
        held = down;
        keys.push_back(keyEvent(key, down));
    }

    bool m_wholeLevel = false;
    bool m_calledBoss = false;
    bool m_left = false;
    bool m_right = false;
    bool m_fireDown = false;
};

sf::Image grab(sf::RenderWindow& window) {
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

// Steps a screen as the frame loop does at 60 frames a second, after `events`, and draws it.
sf::Image drawScreen(frameScreen& screen, sf::RenderWindow& window, const std::vector<sf::Event>& events, int steps) {
    screen.start(window);
    for (const sf::Event& event : events) screen.handleEvent(window, event);
    for (int i = 0; i < steps; ++i) {
        if (!screen.beginFrame(window) || !screen.step(window, kTimePerFrame) || !screen.endSteps(window)) break;
    }
    screen.render(window);
    const sf::Image picture = grab(window);
    window.display();
    return picture;
}

// The victory screen of the run's ending and the Scores tab of the run folder's table.
void takeScreenShots(sf::RenderWindow& window, const runEnding& ending, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    {
        winScreen victory(ending);
        drawScreen(victory, window, {}, 100).saveToFile((folder / "victory-ranked.png").string());
    }
    infoScreen info;
    std::vector<sf::Event> toScores;
    for (std::size_t tab = 1; tab < infoScreen::kTabCount; ++tab) {
        toScores.push_back(keyEvent(Keyboard::Down, true));
        toScores.push_back(keyEvent(Keyboard::Down, false));
    }
    drawScreen(info, window, toScores, 150).saveToFile((folder / "info-scores.png").string());
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool wholeLevel = argc > 1 && std::string(argv[1]) == "--whole-level";
    const int first = wholeLevel ? 2 : 1;
    if (argc - first < 2 || argc - first > 3) {
        std::cerr << "usage: korvane_win_recorder [--whole-level] GAME_DIR OUT_FILE [SEED]" << std::endl;
        return 2;
    }
    const std::filesystem::path gameDir = std::filesystem::absolute(argv[first]);
    const std::filesystem::path outFile = std::filesystem::absolute(argv[first + 1]);
    const std::uint32_t seed = argc - first == 3
                                   ? static_cast<std::uint32_t>(std::strtoul(argv[first + 2], nullptr, 10))
                                   : std::random_device{}();
    const char* shotsFolder = std::getenv("KORVANE_SCREEN_SHOTS");
    const std::filesystem::path shots = shotsFolder ? std::filesystem::absolute(shotsFolder) : std::filesystem::path();
    const std::filesystem::path folder = tools::makeRunFolder(gameDir, "korvane-win-", kInfantile);

    overrideDesktopMode(sf::VideoMode(kScreenWidth, kScreenHeight));
    sf::RenderWindow window(sf::VideoMode(kScreenWidth, kScreenHeight), "Korvane", sf::Style::None);
    int result = kLevelLeft;
    runResult outcome;
    recordedEnd end;
    std::string recorded;
    {
        tools::levelDrive drive(window, seed);
        if (!drive.started()) return 1;
        const levelScreen& level = drive.level();
        winBot bot(wholeLevel);
        bool goesOn = true;
        int wave = level.waveNumber();
        // At the game's own pace: the fire clock and the boss's voice run on the wall clock.
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; goesOn && frame < kMostFrames; ++frame) {
            goesOn = drive.frame(bot.keysFor(level, frame), 1);
            if (level.waveNumber() != wave) {
                wave = level.waveNumber();
                std::cout << "step " << drive.tape().steps() << ": wave " << wave << ", score " << level.score().score()
                          << ", lives " << level.score().lives() << std::endl;
            }
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        std::cout << "wave " << level.waveNumber() << ", boss health " << level.boss().boss().m_health << std::endl;
        result = levelScreen::result;
        outcome = level.outcome();
        // The run is kept as the game's shell keeps it: its recording, then its place in the table.
        end = drive.end();
        recorded = writeRecording(drive.finish());
    }
    const std::optional<runEnding> ending =
        finishRun(outcome, result, recorded, gameRunFiles(), std::time(nullptr), std::cerr);
    std::cout << "seed " << seed << ": " << end.how << ", score " << end.score << " wave " << end.wave << " lives "
              << end.lives << " steps " << end.steps << ", place " << (ending ? ending->place : 0)
              << (outcome.practice ? " (practice)" : "") << std::endl;
    if (result == kLevelWon) {
        std::ofstream(outFile, std::ios::binary) << recorded;
        if (wholeLevel && ending && !shots.empty()) takeScreenShots(window, *ending, shots);
    }
    if (!wholeLevel) {
        std::filesystem::current_path(gameDir);
        std::filesystem::remove_all(folder);
    } else {
        std::cout << "run folder " << folder.string() << std::endl;
    }
    return result == kLevelWon ? 0 : 1;
}
