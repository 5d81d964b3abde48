// Plays the level to a win on Infantile and keeps its recording, as the game itself records a
// run: the real level, fed key events frame by frame at the game's pace, its tape written out,
// and the run kept as the game's shell keeps it (data/replays and data/scores in a run folder
// of its own). A small bot plays and reads the level as a player reads the screen. By default
// it calls the boss with B once the first wave's introduction is over (a practice run); with
// --whole-level it fights the three waves first, with no practice key, so the run is ranked.
// In a wave it steps out from under a falling shot, else moves under the enemy its shot would
// meet soonest (the formation sways while the shot rises), and fires when a shot is free and
// would land. Against the boss it steps out from under what falls on the ship, else keeps it
// under his eyes (the only place he can be hurt), firing whenever a shot is free. With --hold
// the run is played with hold to fire, the bot keeping Space down while it wants to fire; with
// --fast it plays as fast as the machine allows, the fire clock moving with the steps and the
// boss's taunt lasting its length in steps, as the random player plays. With --loops the boss is
// followed by the next loop, and a win is the third loop's boss beaten. Each wave's end prints
// the steps, the score and the presses of fire it took.
//
//     korvane_win_recorder [--whole-level] [--hold] [--fast] [--loops] GAME_DIR OUT_FILE [SEED]
//     korvane_win_recorder --demo GAME_DIR OUT_FILE [SEED]
//
// --demo records the menu's demo, which the build makes for every build of the game: the whole
// level won, played as fast as --fast plays it, from SEED (1 by default) and the seeds after it
// until the bot wins; nothing of the run folder is kept.
//
// GAME_DIR is the built game's folder (its pictures, sounds and fonts are used in place).
// Exits 0 with OUT_FILE written when the boss was beaten, 1 when the run was lost. A whole
// level's run folder is kept, and named on the last line ("run folder PATH"), so the real
// program can be asked about it; with KORVANE_SCREEN_SHOTS naming a folder, the victory screen
// of that ending and the info screen's Scores tab are written there as pictures.

#include "../levelDrive/levelDrive.hpp"
#include "../levelDrive/winBot.hpp"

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

#include <SFML/Audio/Listener.hpp>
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
constexpr unsigned kScreenWidth = 800;
constexpr unsigned kScreenHeight = 600;

using tools::keyEvent;
using tools::winBot;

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
    for (std::size_t tab = 0; tab < infoScreen::kScoresTab; ++tab) {
        toScores.push_back(keyEvent(Keyboard::Down, true));
        toScores.push_back(keyEvent(Keyboard::Down, false));
    }
    drawScreen(info, window, toScores, 150).saveToFile((folder / "info-scores.png").string());
}

// Seeds tried for a demo before giving up: the bot wins most whole levels on Infantile.
constexpr std::uint32_t kDemoTries = 40;

int recordDemo(const std::filesystem::path& gameDir, const std::filesystem::path& outFile, std::uint32_t seed) {
    const std::filesystem::path folder = tools::makeRunFolder(gameDir, "korvane-demo-", kInfantile);
    overrideDesktopMode(sf::VideoMode(kScreenWidth, kScreenHeight));
    sf::RenderWindow window(sf::VideoMode(kScreenWidth, kScreenHeight), "Korvane demo", sf::Style::None);
    window.setVisible(false);
    int status = 1;
    for (std::uint32_t tries = 0; status != 0 && tries < kDemoTries; ++tries, ++seed) {
        manualClock fireClock;
        tools::steppedVoice voice;
        tools::levelDrive drive(window, seed, {&fireClock, &voice}, true);
        if (!drive.started()) break;
        sf::Listener::setGlobalVolume(0.f);
        voice.listenTo(drive.level().boss().boss());
        winBot bot(true);
        const auto moveClock = [&fireClock](levelHook hook) {
            if (hook == levelHook::step) fireClock.advance(kTimePerFrame);
        };
        bool goesOn = true;
        for (int frame = 0; goesOn && frame < kMostFrames; ++frame)
            goesOn = drive.frame(bot.keysFor(drive.level(), frame), 1, moveClock);
        const recordedEnd end = drive.end();
        std::cout << "seed " << seed << ": " << end.how << ", score " << end.score << " steps " << end.steps
                  << std::endl;
        if (levelScreen::result != kLevelWon) continue;
        std::ofstream(outFile, std::ios::binary) << writeRecording(drive.finish());
        status = 0;
    }
    std::filesystem::current_path(gameDir);
    std::filesystem::remove_all(folder);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::string(argv[1]) == "--demo") {
        if (argc < 4 || argc > 5) {
            std::cerr << "usage: korvane_win_recorder --demo GAME_DIR OUT_FILE [SEED]" << std::endl;
            return 2;
        }
        const std::uint32_t seed = argc == 5 ? static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)) : 1u;
        return recordDemo(std::filesystem::absolute(argv[2]), std::filesystem::absolute(argv[3]), seed);
    }
    bool wholeLevel = false, hold = false, fast = false, loops = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string flag = argv[first];
        if (flag == "--whole-level")
            wholeLevel = true;
        else if (flag == "--hold")
            hold = true;
        else if (flag == "--fast")
            fast = true;
        else if (flag == "--loops")
            loops = true;
        else
            break;
    }
    if (argc - first < 2 || argc - first > 3) {
        std::cerr << "usage: korvane_win_recorder [--whole-level] [--hold] [--fast] [--loops] GAME_DIR OUT_FILE [SEED]"
                  << std::endl;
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
        manualClock fireClock;
        tools::steppedVoice voice;
        const tapeStandIns world = fast ? tapeStandIns{&fireClock, &voice} : tapeStandIns{};
        controlSettings controls;
        if (hold) controls.fire = fireMode::hold;
        if (loops) controls.loops = loopMode::on;
        tools::levelDrive drive(window, seed, world, false, controls);
        if (!drive.started()) return 1;
        const levelScreen& level = drive.level();
        voice.listenTo(level.boss().boss());
        winBot bot(wholeLevel, hold, loops);
        bool goesOn = true;
        int wave = level.waveNumber();
        int loop = level.loop().number();
        // Three loops take three times as long.
        const int mostFrames = loops ? 3 * kMostFrames : kMostFrames;
        int pressesBefore = 0;
        const auto stepped = [&](levelHook hook) {
            if (hook == levelHook::step) fireClock.advance(kTimePerFrame);
        };
        // At the game's own pace: the fire clock and the boss's voice run on the wall clock.
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; goesOn && frame < mostFrames; ++frame) {
            goesOn = drive.frame(bot.keysFor(level, frame), 1, stepped);
            if (level.waveNumber() != wave || level.loop().number() != loop || !goesOn) {
                std::cout << "step " << drive.tape().steps() << ": "
                          << (loop > 1 ? "loop " + std::to_string(loop) + " " : std::string()) << "wave " << wave
                          << " ended, score " << level.score().score() << ", lives " << level.score().lives()
                          << ", health " << level.ship().m_health << ", fire pressed "
                          << bot.firePresses() - pressesBefore << " times, shots " << level.outcome().shots
                          << std::endl;
                wave = level.waveNumber();
                loop = level.loop().number();
                pressesBefore = bot.firePresses();
            }
            if (fast) continue;
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        std::cout << "loop " << level.loop().number() << " wave " << level.waveNumber() << ", boss health "
                  << level.boss().boss().m_health << std::endl;
        result = levelScreen::result;
        outcome = level.outcome();
        // The run is kept as the game's shell keeps it: its recording, then its place in the table.
        end = drive.end();
        recorded = writeRecording(drive.finish());
    }
    const std::optional<runEnding> ending =
        finishRun(outcome, result, recorded, "", gameRunFiles(), std::time(nullptr), std::cerr);
    std::cout << "seed " << seed << ": " << end.how << ", score " << end.score << " loop " << end.loop << " wave "
              << end.wave << " lives " << end.lives << " steps " << end.steps << ", place "
              << (ending ? ending->place : 0) << (outcome.practice ? " (practice)" : "") << std::endl;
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
