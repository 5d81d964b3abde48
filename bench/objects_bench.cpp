// What the game objects cost per step and per spawn: building one projectile (six pictures
// from disk), spawning a formation of forty, one step of a wave fight and of a boss fight, and
// the slowest single step over a minute of simulated boss fight. Needs a display (textures).
#include "objects/ammo.hpp"
#include "objects/enemyWave.hpp"
#include "objects/killer.hpp"
#include "objects/player.hpp"
#include "thor/Animations/FrameAnimation.hpp"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace korvane;

const sf::Time kStep = sf::microseconds(16666);

void writePicture(const fs::path& path, unsigned width, unsigned height) {
    sf::Image image;
    image.create(width, height, sf::Color(200, 80, 40));
    image.saveToFile(path.string());
}

// Stand-ins of plausible sizes, for a build without the game's pictures.
void writeStandIns(const fs::path& folder) {
    fs::create_directories(folder / "img");
    fs::create_directories(folder / "sound");
    const struct {
        const char* name;
        unsigned width;
        unsigned height;
    } pictures[] = {{"shot", 6, 16},
                    {"fireshot", 12, 20},
                    {"slimeshot", 12, 20},
                    {"spiralshot", 16, 16},
                    {"laser", 4, 24},
                    {"missile", 14, 32},
                    {"warrior", 46, 46},
                    {"Delsiriak", 63, 24},
                    {"Agravu", 69, 23},
                    {"Gluorn", 111, 35},
                    {"Rhiians", 315, 46},
                    {"killerFace", 240, 160},
                    {"killerHelmet", 300, 140},
                    {"killerLeftEar", 60, 120},
                    {"killerRightEar", 60, 120},
                    {"killerLeftEarring", 30, 50},
                    {"killerRightEarring", 30, 50},
                    {"killerLeftMandible", 50, 90},
                    {"killerRightMandible", 50, 90},
                    {"killerLeftTooth", 20, 30},
                    {"killerRightTooth", 20, 30},
                    {"particle", 4, 4}};
    for (const auto& picture : pictures) {
        writePicture(folder / "img" / (std::string(picture.name) + ".png"), picture.width, picture.height);
    }
    const std::vector<sf::Int16> silence(44100, 0);
    sf::SoundBuffer buffer;
    buffer.loadFromSamples(silence.data(), silence.size(), 1, 44100);
    buffer.saveToFile((folder / "sound" / "evil laugh.wav").string());
    buffer.saveToFile((folder / "sound" / "destroy all humanoids.wav").string());
}

// The game always has its window open (and its context active) while objects are built.
sf::RenderWindow& window() {
    static sf::RenderWindow instance(sf::VideoMode(800, 600), "korvane objects bench", sf::Style::None);
    return instance;
}

// Runs in the built game's folder, or in a temporary one with stand-in pictures when the
// game's pictures have not been generated.
void enterRunFolder() {
    static const bool entered = [] {
        const fs::path game(KORVANE_GAME_DIR);
        if (fs::exists(game / "img" / "shot.png") && fs::exists(game / "img" / "killerFace.png")) {
            fs::current_path(game);
            std::printf("objects bench: using the game's assets in %s\n", game.c_str());
        } else {
            const fs::path folder = fs::temp_directory_path() / "korvane-objects-bench";
            writeStandIns(folder);
            fs::current_path(folder);
            std::printf("objects bench: the game's assets are missing from %s; using stand-in pictures\n",
                        game.c_str());
        }
        window().setActive(true);
        return true;
    }();
    (void)entered;
}

// The level's explosion sprite, sound and animator.
struct explosionKit {
    explosionKit() { animator.addAnimation("explode", thor::FrameAnimation(), sf::seconds(1.f)); }
    sf::Sprite explosion;
    sf::Sound sound;
    sf::SoundBuffer buffer;
    thor::Animator<sf::Sprite, std::string> animator;
};

void BM_BuildProjectile(benchmark::State& state) {
    enterRunFolder();
    for (auto _ : state) {
        ammo shot(8, {100.f, 100.f}, 1.f);
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(BM_BuildProjectile)->Unit(benchmark::kMicrosecond);

// For comparison: the same six pictures read and decoded from disk every time.
void BM_SixPicturesFromDisk(benchmark::State& state) {
    enterRunFolder();
    for (auto _ : state) {
        for (const char* name : {"shot", "fireshot", "slimeshot", "spiralshot", "laser", "missile"}) {
            sf::Texture texture;
            benchmark::DoNotOptimize(texture.loadFromFile(std::string("img/") + name + ".png"));
        }
    }
}
BENCHMARK(BM_SixPicturesFromDisk)->Unit(benchmark::kMicrosecond);

void BM_SpawnFormation(benchmark::State& state) {
    enterRunFolder();
    enemyWave wave;
    for (auto _ : state) {
        wave.spawn(window(), 4, 10, 1.f);
        state.PauseTiming();
        wave.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpawnFormation)->Unit(benchmark::kMillisecond);

// One step of a wave fight as the level runs it, with the wave's shot in flight.
void BM_WaveFightStep(benchmark::State& state) {
    enterRunFolder();
    explosionKit kit;
    player ship(0, 1.f);
    ship.setPosition(400.f, 480.f);
    enemyWave wave;
    std::mt19937 random(5489u);
    wave.spawn(window(), 4, 10, 1.f);
    wave.m_shots.emplace_back(7, sf::Vector2f(100.f, 300.f), 1.f);
    for (auto _ : state) {
        wave.m_shots.front().setPosition(100.f, 300.f);
        ship.updateShots(kStep);
        ship.updateShots(kStep);
        benchmark::DoNotOptimize(ship.hitEnemies(window(), wave.m_enemies, kit.explosion, kit.sound, kit.buffer,
                                                 kit.buffer, kit.animator, "explode", 1.f));
        wave.fire(kStep, 1.f, random);
        wave.update(kStep, 1.f);
        benchmark::DoNotOptimize(
            wave.hitPlayer(window(), ship, 1.f, kit.explosion, kit.sound, kit.buffer, kit.animator, "explode"));
    }
}
BENCHMARK(BM_WaveFightStep)->Unit(benchmark::kMicrosecond);

// The boss's part of one level step, in the level's order.
struct bossFight {
    bossFight() : ship(0, 1.f) {
        boss.setup(window(), 1.f);
        boss.m_helmetWidth = boss.part(killer::helmet).getGlobalBounds().width;
        boss.m_helmetHeight = boss.part(killer::helmet).getGlobalBounds().height;
        boss.moveParts(0.f, 200.f);
        ship.setPosition(400.f, 480.f);
    }
    void step() {
        boss.pulseEyes(kStep);
        boss.animateMandibles(kStep, 1.f);
        boss.move(kStep, 1.f, 1.f);
        boss.refreshState();
        boss.updateVoice(kStep);
        boss.emitParticle(offsets(random));
        boss.updateParticles(kStep, 1.f);
        boss.attack(kStep, 1.f, 1.f);
        if (boss.hitPlayer(window(), ship, 1.f, 1.f, kit.explosion, kit.sound, kit.buffer, kit.animator, "explode") !=
            0) {
            ship.heal(10);
        }
        ship.fire(true, 1.f, kit.sound);
        ship.updateShots(kStep);
        ship.updateShots(kStep);
        if (ship.hitBoss(boss, kit.explosion, kit.sound, kit.buffer, kit.animator, "explode")) boss.m_health += 2;
    }
    explosionKit kit;
    killer boss;
    player ship;
    std::mt19937 random;
    std::uniform_int_distribution<int> offsets{10, 50};
};

// The heaviest volley: earrings and missiles in the same step, four projectiles built.
void BM_BossFightStepHeaviestVolley(benchmark::State& state) {
    enterRunFolder();
    bossFight fight;
    for (int n = 0; n < 120; ++n) fight.step();  // particles and shots in flight
    for (auto _ : state) {
        state.PauseTiming();
        fight.boss.m_fireGate = sf::seconds(0.2f);
        fight.boss.m_halfCycle = sf::seconds(0.3f);
        fight.boss.m_missileGate = sf::seconds(0.2f);
        fight.boss.m_threeCycle = sf::seconds(2.995f);
        fight.boss.m_shots.resize(std::min<std::size_t>(fight.boss.m_shots.size(), 12), ammo(8, {}, 1.f));
        fight.boss.m_missiles.clear();
        state.ResumeTiming();
        fight.step();
    }
}
BENCHMARK(BM_BossFightStepHeaviestVolley)->Unit(benchmark::kMicrosecond);

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A minute of boss fight, step by step; reports the slowest step in wall time (which a busy
// machine inflates) and in this thread's processor time.
void BM_BossFightMinuteSlowestStep(benchmark::State& state) {
    enterRunFolder();
    for (auto _ : state) {
        bossFight fight;
        double slowest = 0.0;
        double slowestCpu = 0.0;
        double total = 0.0;
        int slowestStep = 0;
        int slowestCpuStep = 0;
        for (int n = 1; n <= 3600; ++n) {
            const double cpuStart = threadCpuMs();
            const auto start = std::chrono::steady_clock::now();
            fight.step();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const double cpu = threadCpuMs() - cpuStart;
            total += ms;
            if (ms > slowest) {
                slowest = ms;
                slowestStep = n;
            }
            if (cpu > slowestCpu) {
                slowestCpu = cpu;
                slowestCpuStep = n;
            }
        }
        state.counters["slowest_ms"] = slowest;
        state.counters["slowest_cpu_ms"] = slowestCpu;
        state.counters["mean_ms"] = total / 3600.0;
        std::printf(
            "boss fight minute: slowest step %.3f ms wall (step %d), %.3f ms processor (step %d); "
            "mean %.3f ms\n",
            slowest, slowestStep, slowestCpu, slowestCpuStep, total / 3600.0);
    }
}
BENCHMARK(BM_BossFightMinuteSlowestStep)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
