#pragma once
// What must hold of a level whatever the player presses, as small named checks over plain
// numbers: the level as it stood before one of its hooks (an event taken or a step run) and
// after it. The random player checks every hook of every run; each check is tested on its own.

#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

namespace korvane {

class levelScreen;

// The level's numbers the invariants read, taken between two hooks.
struct levelSnapshot {
    int score = 0;
    int hitSteps = 0;
    int missSteps = 0;
    int lives = 0;
    int difficulty = 0;
    int waveNumber = 1;
    int loop = 1;
    bool practice = false;  // a practice key was pressed in the run
    bool paused = false;
    // The ship: where its sprite stands, its collision size (unscaled, as its band is worked out
    // from it), how far it moves in one step at most, and its shots in flight.
    sf::Vector2f shipPosition;
    sf::Vector2f shipSize;
    float shipStep = 0.f;
    sf::Vector2f screenSize;
    sf::Vector2u windowSize;
    int playerShots = 0;
    int formationCount = 0;
    int bossHealth = 100;
    int bossFullHealth = 100;
    // The middles of the formation's ships, and the shots destroyed ones left: where each started,
    // and how many have ever been left.
    std::vector<sf::Vector2f> enemyMiddles;
    std::vector<sf::Vector2f> partingShotsFrom;
    int partingShotsLeft = 0;
    // The last wave end's bonuses, as the tally shows them.
    int timeMultiplier = 0;
    int survivalBonus = 0;
    int accuracyBonus = 0;
    // The clocks a fight runs on: its time, the formation's fire pause and sway, the boss's
    // volley gates and cycles, its sway and its taunt.
    std::vector<sf::Time> fightClocks;
};

levelSnapshot snapshotOf(const levelScreen& level);

// What one hook was: an event the level took, or a step it ran.
enum class levelHook { event, step };

// ---- the invariants: true when the rule holds from `before` to `after` ----
// The score never falls.
bool scoreNeverFalls(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
// The score grows only by what the rules award: an event awards nothing; a step adds the points
// of one landing (a wave's enemy, a hit in the boss's eyes), or ends a wave, multiplying the
// whole score and adding the survival and accuracy bonuses the tally shows; the points and the
// bonuses are the loop's, its multiplier times loop 1's.
bool scoreWithinAwards(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
// The spare lives stay between none and those the difficulty starts with.
bool livesWithinStart(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
// The ship stays in its band at the bottom of the screen (a move that starts inside may end one
// step beyond it).
bool shipInsideBand(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
// At most two of the player's shots are in flight.
bool twoShotsAtMost(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
// Within a wave the formation only ever loses ships.
bool formationNeverGrows(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
// The boss's health stays within 0 and his full health (100 in loop 1), and falls only in a step
// in which a shot landed in his eyes, by one hit's damage; a new loop gives him his full health.
bool bossHealthInRange(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
bool bossHurtOnlyInTheEyes(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
// The waves come 1, 2, 3, then the boss (5 once he is beaten), one at a time, and a new loop
// starts again from 1; only a practice key calls the boss early or wins a loop.
bool wavesInOrder(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
// The loop only rises, one at a time, in a step in which its boss was beaten (or the practice
// key won it), and starts from its first wave.
bool loopOnlyRises(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
// The enemies' shots left behind come only in loop 3, only in a step, one at most for each ship
// the formation lost, each from the middle of a ship it had.
bool partingShotsFromTheDestroyed(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
// While the fight is paused, its clocks stand still.
bool pausedClocksStill(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);

// The name of the first invariant the hook broke, or empty when all hold.
std::string brokenInvariant(const levelSnapshot& before, const levelSnapshot& after, levelHook hook);
// The snapshot in one line, for a report.
std::string describe(const levelSnapshot& snapshot);

}  // namespace korvane
