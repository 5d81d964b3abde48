// Plays the real level with random players, as fast as the machine allows, and checks every run:
// the level's invariants after every event and every step (level/levelInvariants.hpp), then the
// run's recording, verified as `korvane --verify-replay` verifies it, and recorded again twice
// from its file, byte for byte the same.
//
//     korvane_random_player GAME_DIR [--seconds S | --steps N] [--seed SEED] [--run SEED] [--keep DIR]
//
// Each run has its own seed, which seeds the level and the player: its difficulty, whether it
// may press practice keys, whether it plays with the keyboard or a pad, the screen, how well it
// aims, how often it lets the win recorder's bot fight the boss (with loops on, the bot that looks
// ahead), whether the boss is followed by the next loop, and how wildly it presses
// anything else (keys, pad buttons, sticks anywhere along any axis, pads plugged in and out, the
// focus lost, the pause). The level runs headless: a hidden window for the graphics context, the
// sound muted, the picture-only work left out; the fire clock moves with the steps and the boss's
// taunt lasts its length in steps.
//
// By default it plays for 40 seconds (--seconds), or until N steps have run (--steps), from
// runs seeded by SEED (by default 1); --run plays the one run of that seed. A broken invariant,
// or a run that does not replay to the same end, prints the run's seed and step, writes the
// recording into DIR (by default the working folder) and exits 1; at the end it prints the
// figures and exits 0. GAME_DIR is the built game's folder.

#include "../levelDrive/levelDrive.hpp"
#include "../levelDrive/winBot.hpp"

#include "app/replayRunner.hpp"
#include "base/frameLoop.hpp"
#include "base/platform.hpp"
#include "level/levelInvariants.hpp"
#include "level/rules.hpp"
#include "objects/ammo.hpp"
#include "objects/enemy.hpp"
#include "objects/killer.hpp"
#include "objects/voiceCheck.hpp"
#include "records/recording.hpp"

#include <SFML/Audio/Listener.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace korvane;
using sf::Keyboard;
namespace fs = std::filesystem;

constexpr unsigned kScreenWidth = 800;
constexpr unsigned kScreenHeight = 600;
// A run still going after this many steps (15 minutes of play) is left; with loops on, after
// that many for each loop.
constexpr int kMostSteps = 60 * 60 * 15;
constexpr int kLoops = 3;
constexpr int kDifficulties = 4;

// How one random player plays, drawn from its run's seed.
struct playStyle {
    int difficulty = 0;
    bool practice = false;  // presses practice keys now and then
    bool pad = false;       // moves and fires with a pad rather than the keyboard
    double aim = 0.5;       // the share of frames it steers towards what it shoots at
    double chaos = 0.05;    // the share of frames with a press of anything at all
    double fire = 0.3;      // the share of frames it presses fire in, when fire is up
    double bot = 0.3;       // the share of its turns in which it lets the win recorder's bot play
    sf::Vector2u screen{kScreenWidth, kScreenHeight};  // the screen, and the window filling it
    controlSettings controls;                          // tapping or holding fire; introductions seen, skippable or not
};

// A stick position: anywhere along the axis, or just about the press and release points.
float stickPosition(std::mt19937& random) {
    static constexpr std::array<float, 12> kEdges{14.9f,  15.f,  15.1f,  24.9f,  25.f,  25.1f,
                                                  -14.9f, -15.f, -15.1f, -24.9f, -25.f, -25.1f};
    if (random() % 3 == 0) return kEdges[random() % kEdges.size()];
    return std::uniform_real_distribution<float>(-100.f, 100.f)(random);
}

sf::Event padButton(unsigned pad, unsigned button, bool pressed) {
    sf::Event event{};
    event.type = pressed ? sf::Event::JoystickButtonPressed : sf::Event::JoystickButtonReleased;
    event.joystickButton.joystickId = pad;
    event.joystickButton.button = button;
    return event;
}

sf::Event padMoved(unsigned pad, sf::Joystick::Axis axis, float position) {
    sf::Event event{};
    event.type = sf::Event::JoystickMoved;
    event.joystickMove.joystickId = pad;
    event.joystickMove.axis = axis;
    event.joystickMove.position = position;
    return event;
}

sf::Event padPlugged(unsigned pad, bool in) {
    sf::Event event{};
    event.type = in ? sf::Event::JoystickConnected : sf::Event::JoystickDisconnected;
    event.joystickConnect.joystickId = pad;
    return event;
}

// One random player: each frame's events from what the level shows and its own dice.
class randomHand {
public:
    randomHand(std::uint32_t seed, const playStyle& style) : m_random(seed ^ 0x9e3779b9u), m_style(style) {}

    std::vector<sf::Event> eventsFor(const levelScreen& level) {
        std::vector<sf::Event> events;
        const bool fighting = level.clocks().waveIntroOver() && level.clocks().bossIntroOver();
        if (fighting && level.input().paused() && chance(0.04)) pressPause(events);
        if (fighting && !level.input().paused()) {
            if (m_framesToTurn-- <= 0) turn(level, events);
            if (m_bot) {
                for (const sf::Event& event : m_bot->keysFor(level, 1)) events.push_back(event);
            } else {
                steer(level, events);
                fire(level, events);
            }
        }
        if (chance(m_style.chaos)) anything(events);
        return events;
    }

    // Most frames run one step; a busy machine runs none or two.
    int stepsFor() {
        const unsigned roll = m_random() % 100;
        return roll < 3 ? 0 : roll < 96 ? 1 : 2;
    }

private:
    bool chance(double share) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < share; }

    void pressPause(std::vector<sf::Event>& events) {
        if (m_style.pad) {
            events.push_back(padButton(0, 7, true));
            events.push_back(padButton(0, 7, false));
        } else {
            events.push_back(tools::keyEvent(Keyboard::P, true));
            events.push_back(tools::keyEvent(Keyboard::P, false));
        }
    }

    // Every so often it changes its mind: which way it wanders, whether it aims, at what, and
    // whether it lets the bot play a while (after letting go of what it held, as the bot starts
    // with nothing held).
    void turn(const levelScreen& level, std::vector<sf::Event>& events) {
        m_framesToTurn = static_cast<int>(m_random() % 40);
        m_wayWhenWandering = static_cast<int>(m_random() % 3) - 1;
        m_aimNow = chance(m_style.aim);
        m_target = pickTarget(level);
        // The bot plays only the boss: in a wave its looking ahead costs more than the steps.
        const bool botPlays = level.waveNumber() >= 4 && chance(m_style.bot);
        if (botPlays == m_bot.has_value()) return;
        for (const Keyboard::Key key : {Keyboard::Left, Keyboard::Right, Keyboard::Space})
            events.push_back(tools::keyEvent(key, false));
        m_fireDown = false;
        m_way = 0;
        // A player of the loops lends the bot that looks ahead, the one that beats them all.
        if (botPlays)
            m_bot.emplace(true, false, m_style.controls.loops == loopMode::on);
        else
            m_bot.reset();
    }

    // Towards what it shoots at in the frames it aims, else on whichever way it was going.
    void steer(const levelScreen& level, std::vector<sf::Event>& events) {
        // The boss sways: his eyes are followed frame by frame.
        if (level.waveNumber() >= 4) m_target = pickTarget(level);
        int way = m_wayWhenWandering;
        const sf::FloatRect ship = level.ship().m_sprite.getGlobalBounds();
        const float gun = ship.left + 0.5f * ship.width;
        if (m_aimNow && m_target) way = gun < *m_target - 3.f ? 1 : gun > *m_target + 3.f ? -1 : 0;
        // A player who aims also steps out from under what falls on the ship.
        if (const std::optional<float> threat = m_aimNow ? fallingOn(level, ship) : std::nullopt) {
            way = *threat > gun ? -1 : 1;
            if (ship.left < 30.f) way = 1;
            if (ship.left + ship.width > level.screenSize().x - 60.f) way = -1;
        }
        // What the level holds, which a press of anything may have changed, against where it wants to go.
        const int held = (level.input().right() ? 1 : 0) - (level.input().left() ? 1 : 0);
        if (way == held && way == m_way) return;
        m_way = way;
        if (m_style.pad) {
            events.push_back(
                padMoved(0, sf::Joystick::X, static_cast<float>(way) * (40.f + static_cast<float>(m_random() % 61))));
            return;
        }
        events.push_back(tools::keyEvent(Keyboard::Left, way < 0));
        events.push_back(tools::keyEvent(Keyboard::Right, way > 0));
    }

    // The nearest shot falling on the ship from not far above, if any.
    static std::optional<float> fallingOn(const levelScreen& level, const sf::FloatRect& ship) {
        std::optional<float> nearest;
        const float middle = ship.left + 0.5f * ship.width;
        const auto look = [&](const std::list<ammo>& shots, float reach) {
            for (const ammo& shot : shots) {
                const sf::Vector2f at = shot.getPosition();
                const bool above = at.y < ship.top + ship.height && at.y > ship.top - reach;
                const bool inColumn = at.x > ship.left - 24.f && at.x < ship.left + ship.width + 24.f;
                if (above && inColumn && (!nearest || std::abs(at.x - middle) < std::abs(*nearest - middle)))
                    nearest = at.x;
            }
        };
        look(level.formation().m_shots, 140.f);
        for (const enemyWave::partingShot& left : level.formation().m_partingShots) {
            const sf::Vector2f at = left.shot.getPosition();
            const bool above = at.y < ship.top + ship.height && at.y > ship.top - 200.f;
            const bool inColumn = at.x > ship.left - 40.f && at.x < ship.left + ship.width + 40.f;
            if (above && inColumn && (!nearest || std::abs(at.x - middle) < std::abs(*nearest - middle)))
                nearest = at.x;
        }
        look(level.boss().boss().m_shots, 140.f);
        look(level.boss().boss().m_missiles, level.screenSize().y);
        return nearest;
    }

    // The middle of a ship of the formation, or of the boss's eyes.
    std::optional<float> pickTarget(const levelScreen& level) {
        if (level.waveNumber() >= 4) {
            const sf::FloatRect eyes = level.boss().boss().m_eyes.getGlobalBounds();
            return eyes.left + 0.5f * eyes.width;
        }
        const std::list<enemy>& enemies = level.formation().m_enemies;
        if (enemies.empty()) return std::nullopt;
        const enemy& target = *std::next(enemies.begin(), static_cast<std::ptrdiff_t>(m_random() % enemies.size()));
        const sf::FloatRect box = target.getGlobalBounds();
        return box.left + 0.5f * box.width;
    }

    void fire(const levelScreen& level, std::vector<sf::Event>& events) {
        if (m_fireDown) {
            // A player who holds to fire keeps the key down longer.
            if (!chance(m_style.controls.fire == fireMode::hold ? 0.1 : 0.5)) return;
            m_fireDown = false;
        } else if (level.ship().m_shots.size() < 2 && chance(m_style.fire)) {
            m_fireDown = true;
        } else {
            return;
        }
        events.push_back(m_style.pad ? padButton(0, 0, m_fireDown) : tools::keyEvent(Keyboard::Space, m_fireDown));
    }

    // A press or a release of anything a player can reach.
    void anything(std::vector<sf::Event>& events) {
        static constexpr std::array<Keyboard::Key, 14> kKeys{
            Keyboard::Up,     Keyboard::Down,   Keyboard::Left, Keyboard::Right,  Keyboard::Space,
            Keyboard::P,      Keyboard::Return, Keyboard::Tab,  Keyboard::A,      Keyboard::Z,
            Keyboard::LShift, Keyboard::Num1,   Keyboard::F1,   Keyboard::Unknown};
        static constexpr std::array<Keyboard::Key, 3> kPractice{Keyboard::Delete, Keyboard::B, Keyboard::K};
        static constexpr std::array<Keyboard::Key, 2> kEnding{Keyboard::F, Keyboard::L};
        static constexpr std::array<sf::Joystick::Axis, 8> kAxes{sf::Joystick::X,    sf::Joystick::Y,   sf::Joystick::Z,
                                                                 sf::Joystick::R,    sf::Joystick::U,   sf::Joystick::V,
                                                                 sf::Joystick::PovX, sf::Joystick::PovY};
        const unsigned pad = m_random() % 8 == 0 ? static_cast<unsigned>(m_random() % sf::Joystick::Count) : 0u;
        const unsigned roll = m_random() % 1000;
        if (roll < 350) {
            events.push_back(tools::keyEvent(kKeys[m_random() % kKeys.size()], m_random() % 2 == 0));
        } else if (roll < 550) {
            // Any button but Back, which leaves the level.
            unsigned button = static_cast<unsigned>(m_random() % 12);
            if (button == 6) button = 7;
            events.push_back(padButton(pad, button, m_random() % 2 == 0));
        } else if (roll < 850) {
            events.push_back(padMoved(pad, kAxes[m_random() % kAxes.size()], stickPosition(m_random)));
        } else if (roll < 870) {
            events.push_back(padPlugged(pad, m_random() % 2 == 0));
        } else if (roll < 885) {
            sf::Event lost{};
            lost.type = sf::Event::LostFocus;
            events.push_back(lost);
        } else if (roll < 985) {
            if (!m_style.practice) return;
            const Keyboard::Key key = kPractice[m_random() % kPractice.size()];
            events.push_back(tools::keyEvent(key, true));
            events.push_back(tools::keyEvent(key, false));
        } else if (roll < 987) {
            if (!m_style.practice || m_random() % 10 != 0) return;
            events.push_back(tools::keyEvent(kEnding[m_random() % kEnding.size()], true));
        } else if (roll < 988) {
            // Leaving: Escape, or the pad's Back, once in a long while.
            if (m_random() % 20 != 0) return;
            events.push_back(m_random() % 2 == 0 ? tools::keyEvent(Keyboard::Escape, true) : padButton(0, 6, true));
        } else {
            pressPause(events);
        }
    }

    std::mt19937 m_random;
    playStyle m_style;
    int m_framesToTurn = 0;
    int m_wayWhenWandering = 0;
    int m_way = 0;  // the way it last steered
    bool m_aimNow = false;
    std::optional<float> m_target;
    bool m_fireDown = false;
    std::optional<tools::winBot> m_bot;  // while the bot plays
};

playStyle styleOf(std::uint32_t seed, std::optional<loopMode> loops) {
    std::mt19937 random(seed);
    playStyle style;
    style.difficulty = static_cast<int>(random() % kDifficulties);
    style.practice = random() % 3 == 0;
    style.pad = random() % 3 == 0;
    style.aim = std::uniform_real_distribution<double>(0.3, 0.95)(random);
    style.chaos = std::uniform_real_distribution<double>(0.01, 0.25)(random);
    style.fire = std::uniform_real_distribution<double>(0.1, 0.6)(random);
    style.bot = std::uniform_real_distribution<double>(0.0, 0.9)(random);
    // One player in five is steady: it hardly presses anything else and lets the bot fight the boss.
    if (random() % 5 == 0) {
        style.chaos = 0.002;
        style.bot = 1.0;
    }
    // Most runs at the size the level is laid out for, the others on a wide, large, ultrawide or
    // portrait screen (the last two play in a field of the design's shape).
    static const std::array<sf::Vector2u, 6> kOtherScreens{
        {{1920, 1080}, {1280, 720}, {1024, 768}, {640, 480}, {2560, 1080}, {1080, 1920}}};
    if (random() % 4 == 0) style.screen = kOtherScreens[random() % kOtherScreens.size()];
    // One player in three holds fire down; the introductions a player may cut short (by pressing
    // anything now and then) are as many as they have seen, unless skipping is off.
    if (random() % 3 == 0) style.controls.fire = fireMode::hold;
    if (random() % 4 == 0) style.controls.introductions = introductionMode::full;
    style.controls.introductionsSeen = static_cast<int>(random() % 5);
    // One player in three goes on to the next loop after the boss, unless the run says for all.
    if (random() % 3 == 0) style.controls.loops = loopMode::on;
    if (loops) style.controls.loops = *loops;
    return style;
}

// What became of one run.
struct runFigures {
    recordedEnd end;
    bool practice = false;
    bool loops = false;
    bool bossReached = false;
    bool bossBeaten = false;
    int loopReached = 1;
    std::array<bool, kLoops + 1> loopBossReached{};  // by loop, from 1
    std::array<bool, kLoops + 1> loopBossBeaten{};
    int bossHealth = 100;
    int introductionsCut = 0;
    double playSeconds = 0.0;
};

struct failure {
    std::string what;
};

std::string recordingName(std::uint32_t seed) { return "random-play-" + std::to_string(seed) + ".rec"; }

// Writes `text` as the run's recording into `keep` and names it.
std::string keepRecording(const fs::path& keep, std::uint32_t seed, const std::string& text) {
    const fs::path file = keep / recordingName(seed);
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

// One run: played with every invariant checked, then its recording verified and recorded again.
// A hidden window filling a screen of `size`, made once for all the runs of that size.
sf::RenderWindow& windowFor(sf::Vector2u size) {
    static std::map<std::pair<unsigned, unsigned>, std::unique_ptr<sf::RenderWindow>> windows;
    overrideDesktopMode(sf::VideoMode(size.x, size.y));
    std::unique_ptr<sf::RenderWindow>& window = windows[{size.x, size.y}];
    if (!window) {
        window =
            std::make_unique<sf::RenderWindow>(sf::VideoMode(size.x, size.y), "Korvane random play", sf::Style::None);
        window->setVisible(false);
    }
    return *window;
}

runFigures playRun(std::uint32_t seed, const fs::path& keep, std::optional<loopMode> loops) {
    const playStyle style = styleOf(seed, loops);
    tools::setDifficulty(style.difficulty);
    sf::RenderWindow& window = windowFor(style.screen);
    manualClock fireClock;
    tools::steppedVoice voice;
    runFigures figures;
    figures.practice = style.practice;
    figures.loops = style.controls.loops == loopMode::on;
    const int mostSteps = figures.loops ? kLoops * kMostSteps : kMostSteps;
    std::string recorded;
    {
        tools::levelDrive drive(window, seed, {&fireClock, &voice}, true, style.controls);
        if (!drive.started()) throw failure{"the level did not start"};
        sf::Listener::setGlobalVolume(0.f);
        levelScreen& level = drive.level();
        voice.listenTo(level.boss().boss());
        randomHand hand(seed, style);
        levelSnapshot before = snapshotOf(level);
        std::string broken;
        const auto watch = [&](levelHook hook) {
            if (hook == levelHook::step) fireClock.advance(kTimePerFrame);
            if (!broken.empty()) return;
            levelSnapshot after = snapshotOf(level);
            broken = brokenInvariant(before, after, hook);
            if (!broken.empty()) {
                std::ostringstream report;
                report << "seed " << seed << ", step " << drive.tape().steps() << " ("
                       << (hook == levelHook::step ? "a step" : "an event") << "): " << broken << " broken\n  before "
                       << describe(before) << "\n  after  " << describe(after);
                broken = report.str();
            }
            before = std::move(after);
        };
        const auto started = std::chrono::steady_clock::now();
        bool goesOn = true;
        while (goesOn && drive.tape().steps() < mostSteps && broken.empty()) {
            const int loop = level.loop().number();
            goesOn = drive.frame(hand.eventsFor(level), hand.stepsFor(), watch);
            figures.bossReached = figures.bossReached || level.waveNumber() >= 4;
            const std::size_t at = static_cast<std::size_t>(loop);
            figures.loopBossReached[at] =
                figures.loopBossReached[at] || level.waveNumber() >= 4 || level.loop().number() > loop;
            // A loop's boss beaten: the next loop began (or the run was won) in that frame.
            if (level.loop().number() > loop || level.waveNumber() == 5) figures.loopBossBeaten[at] = true;
        }
        figures.loopReached = level.loop().number();
        figures.playSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        figures.bossBeaten = level.waveNumber() == 5 || figures.loopBossBeaten[1];
        figures.bossHealth = level.boss().boss().m_health;
        figures.introductionsCut = static_cast<int>(level.introductionsCut().size());
        figures.end = drive.end();
        recorded = writeRecording(drive.finish());
        if (!broken.empty()) throw failure{broken + "\n  recording " + keepRecording(keep, seed, recorded)};
    }
    // The recording read back from its file, verified as --verify-replay does, then recorded again
    // twice from it.
    const std::string file = keepRecording(fs::current_path(), seed, recorded);
    std::ostringstream problem;
    const std::optional<recording> run = recordingToReplay(file, problem);
    if (!run)
        throw failure{"seed " + std::to_string(seed) + ": " + problem.str() + "  recording " +
                      keepRecording(keep, seed, recorded)};
    std::ostringstream verified;
    if (verifyRecording(*run, verified) != 0) {
        throw failure{"seed " + std::to_string(seed) + ": the run does not replay to its end: " + verified.str() +
                      "  recording " + keepRecording(keep, seed, recorded)};
    }
    for (int again = 1; again <= 2; ++again) {
        const std::optional<recording> rerecorded = tools::recordAgain(*run, window);
        if (!rerecorded || writeRecording(*rerecorded) != recorded) {
            const std::string other = rerecorded ? writeRecording(*rerecorded) : std::string("(did not start)");
            std::ofstream(keep / ("random-play-" + std::to_string(seed) + "-again.rec"), std::ios::binary) << other;
            throw failure{"seed " + std::to_string(seed) + ": recorded again from its file (time " +
                          std::to_string(again) + "), the recording differs\n  recording " +
                          keepRecording(keep, seed, recorded)};
        }
    }
    fs::remove(file);
    return figures;
}

std::uint32_t runSeed(std::uint32_t seed, int run) {
    std::seed_seq mix{seed, static_cast<std::uint32_t>(run)};
    std::array<std::uint32_t, 1> out{};
    mix.generate(out.begin(), out.end());
    return out[0];
}

std::string percent(int part, int whole) {
    std::ostringstream text;
    text.precision(3);
    text << (whole == 0 ? 0.0 : 100.0 * part / whole) << " %";
    return text.str();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "usage: korvane_random_player GAME_DIR [--seconds S | --steps N] [--seed SEED] [--run SEED] "
                     "[--keep DIR] [--loops on|off]"
                  << std::endl;
        return 2;
    }
    const fs::path gameDir = fs::absolute(argv[1]);
    double seconds = 40.0;
    long long stepsWanted = 0;
    std::uint32_t seed = 1;
    std::optional<std::uint32_t> single;
    fs::path keep = fs::current_path();
    std::optional<loopMode> loops;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--seconds") {
            seconds = std::strtod(value, nullptr);
        } else if (flag == "--steps") {
            stepsWanted = std::strtoll(value, nullptr, 10);
        } else if (flag == "--seed") {
            seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
        } else if (flag == "--run") {
            single = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
        } else if (flag == "--keep") {
            keep = fs::absolute(value);
        } else if (flag == "--loops") {
            loops = std::string(value) == "on" ? loopMode::on : loopMode::off;
        } else {
            std::cerr << "korvane_random_player: unknown option " << flag << std::endl;
            return 2;
        }
    }

    fs::create_directories(keep);
    const fs::path folder = tools::makeRunFolder(gameDir, "korvane-random-", 0);

    const auto started = std::chrono::steady_clock::now();
    const std::clock_t processorAtStart = std::clock();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    long long steps = 0;
    int runs = 0, practiceRuns = 0, reached = 0, beaten = 0, won = 0, lost = 0, left = 0, capped = 0;
    int fairRuns = 0, fairReached = 0, fairBeaten = 0, otherScreens = 0, padRuns = 0, heldRuns = 0, cutRuns = 0;
    // Runs with loops on, all and without practice keys: each loop's boss reached and beaten.
    int loopRuns = 0, fairLoopRuns = 0;
    std::array<int, kLoops + 1> loopReached{}, loopBeaten{}, fairLoopReached{}, fairLoopBeaten{};
    std::array<int, kDifficulties> byDifficulty{};
    double playSeconds = 0.0;
    int status = 0;
    try {
        for (int run = 0;; ++run) {
            if (single ? run == 1 : stepsWanted > 0 ? steps >= stepsWanted : elapsed() >= seconds) break;
            const std::uint32_t thisSeed = single ? *single : runSeed(seed, run);
            const runFigures figures = playRun(thisSeed, keep, loops);
            ++runs;
            steps += figures.end.steps;
            playSeconds += figures.playSeconds;
            const playStyle style = styleOf(thisSeed, loops);
            ++byDifficulty[static_cast<std::size_t>(style.difficulty)];
            otherScreens += style.screen != sf::Vector2u(kScreenWidth, kScreenHeight);
            padRuns += style.pad;
            heldRuns += style.controls.fire == fireMode::hold;
            cutRuns += figures.introductionsCut > 0;
            practiceRuns += figures.practice;
            reached += figures.bossReached;
            beaten += figures.bossBeaten;
            if (!figures.practice) {
                ++fairRuns;
                fairReached += figures.bossReached;
                fairBeaten += figures.bossBeaten;
            }
            if (figures.loops) {
                ++loopRuns;
                fairLoopRuns += !figures.practice;
                for (std::size_t loop = 1; loop <= kLoops; ++loop) {
                    loopReached[loop] += figures.loopBossReached[loop];
                    loopBeaten[loop] += figures.loopBossBeaten[loop];
                    if (figures.practice) continue;
                    fairLoopReached[loop] += figures.loopBossReached[loop];
                    fairLoopBeaten[loop] += figures.loopBossBeaten[loop];
                }
            }
            won += figures.end.how == "won";
            lost += figures.end.how == "lost";
            const bool cut =
                figures.end.how == "left" && figures.end.steps >= (figures.loops ? kLoops : 1) * kMostSteps;
            capped += cut;
            left += figures.end.how == "left" && !cut;
            if (single || stepsWanted == 0 || runs % 50 == 0) {
                std::cout << "run " << runs << " seed " << thisSeed << ": " << figures.end.how << ", score "
                          << figures.end.score << " wave " << figures.end.wave << " lives " << figures.end.lives
                          << " steps " << figures.end.steps << ", boss health " << figures.bossHealth
                          << (figures.loops ? ", loop " + std::to_string(figures.loopReached) : std::string())
                          << (figures.practice ? " (practice)" : "") << std::endl;
            }
        }
    } catch (const failure& broken) {
        std::cout << "random play: " << broken.what << std::endl;
        status = 1;
    }
    const double wall = elapsed();
    const double processor = static_cast<double>(std::clock() - processorAtStart) / CLOCKS_PER_SEC;
    std::cout << "random play: " << runs << " runs, " << steps << " steps in " << wall << " s, " << processor
              << " s of processor (" << static_cast<long long>(steps / std::max(wall, 1e-9))
              << " steps a second with the checks and replays, "
              << static_cast<long long>(steps / std::max(processor, 1e-9)) << " a processor second; "
              << static_cast<long long>(steps / std::max(playSeconds, 1e-9)) << " a second of play alone)" << std::endl;
    std::cout << "  difficulties 0-3: " << byDifficulty[0] << " " << byDifficulty[1] << " " << byDifficulty[2] << " "
              << byDifficulty[3] << "; practice keys in " << practiceRuns << ", a pad in " << padRuns
              << ", a screen other than 800x600 in " << otherScreens << ", fire held in " << heldRuns
              << ", an introduction cut short in " << cutRuns << std::endl;
    std::cout << "  boss reached " << percent(reached, runs) << ", beaten " << percent(beaten, runs)
              << "; without practice keys: reached " << percent(fairReached, fairRuns) << ", beaten "
              << percent(fairBeaten, fairRuns) << std::endl;
    if (loopRuns > 0) {
        std::cout << "  loops on in " << loopRuns << " runs (" << fairLoopRuns << " without practice keys):";
        for (std::size_t loop = 1; loop <= kLoops; ++loop) {
            std::cout << (loop > 1 ? ";" : "") << " loop " << loop << "'s boss reached "
                      << percent(loopReached[loop], loopRuns) << ", beaten " << percent(loopBeaten[loop], loopRuns)
                      << " (" << percent(fairLoopReached[loop], fairLoopRuns) << ", "
                      << percent(fairLoopBeaten[loop], fairLoopRuns) << ")";
        }
        std::cout << std::endl;
    }
    std::cout << "  won " << percent(won, runs) << ", lost " << percent(lost, runs) << ", left " << percent(left, runs)
              << ", cut at " << kMostSteps << " steps (a loop run at " << kLoops << " times that) "
              << percent(capped, runs) << std::endl;
    if (status == 0) std::cout << "  every run kept the invariants, verified and recorded again the same" << std::endl;
    fs::current_path(gameDir);
    fs::remove_all(folder);
    return status;
}
