#pragma once
// The level's scoring and survival rules: what a hit is worth, what a hit costs, the wave-end
// bonuses and the spare lives a difficulty grants. Pure functions over plain numbers, so they
// can be checked without a window.

#include <SFML/System/Time.hpp>

#include <array>
#include <cstddef>
#include <optional>

namespace korvane::rules {

// One row of a rule table: a code (a hit result, a difficulty) and what it is worth.
struct codeValue {
    int code;
    int value;
};

template <std::size_t N>
constexpr int lookup(const std::array<codeValue, N>& table, int code, int fallback) {
    for (const codeValue& entry : table) {
        if (entry.code == code) return entry.value;
    }
    return fallback;
}

// Points for the result of the ship's shots against a wave: 1 Agravu and 2 Delsiriak are
// worth 10, 3 Gluorn and 4 Rhiians 50; a miss (0) or a damaged survivor (5) nothing.
inline constexpr std::array<codeValue, 4> kWavePoints{{{1, 10}, {2, 10}, {3, 50}, {4, 50}}};
constexpr int wavePoints(int hitCode) { return lookup(kWavePoints, hitCode, 0); }

// Each landing in the boss's eyes.
inline constexpr int kBossHitPoints = 100;

// Hit points the ship loses, by the code of what hit it. An enemy's slime or fire shot (1, 2)
// costs 10, a laser or spiral (3, 4) 20; the boss's shot (1) costs 10, its missile (3) 30.
inline constexpr std::array<codeValue, 4> kWaveShotDamage{{{1, 10}, {2, 10}, {3, 20}, {4, 20}}};
inline constexpr std::array<codeValue, 2> kBossShotDamage{{{1, 10}, {3, 30}}};
constexpr int waveShotDamage(int hitCode) { return lookup(kWaveShotDamage, hitCode, 0); }
constexpr int bossShotDamage(int hitCode) { return lookup(kBossShotDamage, hitCode, 0); }

// Spare lives by difficulty; any other difficulty plays as "Easy as Pie".
inline constexpr std::array<codeValue, 4> kLivesByDifficulty{{{0, 4}, {1, 3}, {2, 2}, {3, 1}}};
inline constexpr int kDefaultLives = 3;
constexpr int livesForDifficulty(int difficulty) { return lookup(kLivesByDifficulty, difficulty, kDefaultLives); }

// What a wave's end adds to the score.
struct waveBonuses {
    int timeMultiplier = 0;
    int survival = 0;
    int accuracy = 0;
};

// The whole score is multiplied by 3 for a wave fought in under 30 seconds, by 2 under 60.
inline int timeMultiplier(sf::Time waveTime) {
    if (waveTime < sf::seconds(30.f)) return 3;
    if (waveTime < sf::seconds(60.f)) return 2;
    return 1;
}

// 10000 per wave number with no life lost during the level so far, 1000 with one lost.
constexpr int survivalBonus(int lives, int initialLives, int waveNumber) {
    if (lives == initialLives) return 10000 * waveNumber;
    if (lives == initialLives - 1) return 1000 * waveNumber;
    return 0;
}

// The share of fight steps in which a shot landed, in whole percent (0 before any step).
constexpr int accuracyPercent(int hitSteps, int missSteps) {
    const int steps = hitSteps + missSteps;
    if (steps == 0) return 0;
    return static_cast<int>(static_cast<double>(hitSteps) / steps * 100.0);
}

// Accuracy above 90 % earns 10000, above 75 % 5000, above 50 % 1000; exactly 50 % earns
// nothing, like anything below it.
constexpr int accuracyBonus(int accuracy) {
    if (accuracy > 90) return 10000;
    if (accuracy > 75) return 5000;
    if (accuracy > 50) return 1000;
    return 0;
}

// What a hit does to the ship: it only takes damage while it has health left; the first hit
// after its health ran out costs a life, or the level when no spare life is left.
enum class shipHitOutcome { unharmed, damaged, lifeLost, defeated };

constexpr shipHitOutcome resolveShipHit(int damage, int health, int lives) {
    if (damage == 0) return shipHitOutcome::unharmed;
    if (health > 0) return shipHitOutcome::damaged;
    return lives == 0 ? shipHitOutcome::defeated : shipHitOutcome::lifeLost;
}

// The boss is beaten by a landing shot once its health is gone, while the ship is alive and
// the boss is not in the middle of a taunt.
constexpr bool bossBeaten(int bossHealth, int shipHealth, bool voiceStopped) {
    return bossHealth <= 0 && shipHealth > 0 && voiceStopped;
}

// ---- loops ----
// With loops on, beating the boss goes on to the next loop instead of the victory: the three
// waves and the boss again, harder and worth more, with score, lives and health kept. Loop 1 is
// the level as designed; beating the last loop's boss ends the run in victory.
struct loopRules {
    int loop;
    int enemyFirePauseMs;       // the formation fires again this long after its last shot, once that is gone
    int enemyShotSpeedPercent;  // the enemies' shots fly at this share of loop 1's speed
    int bossVolleyPercent;      // the boss's volleys come round at this share of loop 1's pace
    int bossHealth;
    int multiplier;     // points for hits and the wave-end bonuses are multiplied by it
    bool partingShots;  // every destroyed enemy leaves one shot falling towards where the ship was
};

inline constexpr int kFirstLoop = 1;
inline constexpr int kLastLoop = 3;
inline constexpr std::array<loopRules, kLastLoop> kLoops{{
    {1, 1000, 100, 100, 100, 1, false},
    {2, 600, 130, 125, 150, 2, false},
    {3, 450, 150, 140, 200, 3, true},
}};

// A loop's rules; none for a loop before the first or past the last.
constexpr std::optional<loopRules> rulesOfLoop(int loop) {
    for (const loopRules& rules : kLoops)
        if (rules.loop == loop) return rules;
    return std::nullopt;
}

// The loop that follows `loop` once its boss is beaten, or none: the run is won.
constexpr std::optional<int> loopAfter(int loop, bool loopsOn) {
    if (!loopsOn || !rulesOfLoop(loop) || !rulesOfLoop(loop + 1)) return std::nullopt;
    return loop + 1;
}

// The multiplier of a loop's points and bonuses (1 outside the table, as loop 1).
constexpr int loopMultiplier(int loop) {
    const std::optional<loopRules> rules = rulesOfLoop(loop);
    return rules ? rules->multiplier : 1;
}

}  // namespace korvane::rules
