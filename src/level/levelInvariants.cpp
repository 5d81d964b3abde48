/*
 * Copies a level's state into plain numbers and judges the change between two such copies, so the
 * checks need no running level. snapshotOf is the only function here that reads the level; the
 * checks compare a copy taken before a hook with one taken after it and keep no state of their
 * own. brokenInvariant runs them through a table and gives back the name of the first that fails,
 * while describe turns one copy into a line of text. A check that doesn't apply to the hook or the
 * change at hand returns true. Changes are measured by exact differences, so the two copies must
 * lie exactly one hook apart.
 */
#include "level/levelInvariants.hpp"

#include "base/frameLoop.hpp"
#include "level/levelScreen.hpp"
#include "level/rules.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>

namespace korvane {

namespace {

// What one landing in the boss's eyes takes off his health.
constexpr int kBossHitDamage = 2;

// The points one landing of a fight step can bring in `loop`: a wave's enemy of either worth, or
// a hit in the boss's eyes (whose step is a boss step), times the loop's multiplier.
bool landingPoints(int points, bool bossStep, int loop) {
    // The match is exact, so points from two landings in one step pass only if their sum happens
    // to equal a single award.
    const int times = rules::loopMultiplier(loop);
    if (bossStep) return points == times * rules::kBossHitPoints;
    for (const rules::codeValue& worth : rules::kWavePoints)
        if (points == times * worth.value) return true;
    return false;
}

// A wave's end: the whole score multiplied, then the two bonuses added, each a value the rules
// give times the loop's multiplier.
bool waveEndAward(const levelSnapshot& before, const levelSnapshot& after) {
    // The wave and the loop come from before the hook, because the step that pays the bonuses has
    // already moved the wave number on.
    const int wave = before.waveNumber;
    const int times = rules::loopMultiplier(before.loop);
    const bool multiplier = after.timeMultiplier >= 1 && after.timeMultiplier <= 3;
    // With a loop multiplier of 2, the end of wave 3 may bring a survival bonus of 0, 6000 or
    // 60000 and nothing between.
    const bool survival = after.survivalBonus == 0 || after.survivalBonus == times * 1000 * wave ||
                          after.survivalBonus == times * 10000 * wave;
    const bool accuracy = after.accuracyBonus == 0 || after.accuracyBonus == times * rules::accuracyBonus(51) ||
                          after.accuracyBonus == times * rules::accuracyBonus(76) ||
                          after.accuracyBonus == times * rules::accuracyBonus(91);
    // The old score is multiplied before the bonuses are added: 5000 with a time multiplier of 2,
    // a survival bonus of 2000 and no accuracy bonus must become exactly 12000.
    return multiplier && survival && accuracy && after.waveNumber == wave + 1 &&
           after.score == before.score * after.timeMultiplier + after.survivalBonus + after.accuracyBonus;
}

// Both ends count as inside. A NaN fails both comparisons, so a position that is not a number is
// reported too.
bool inside(float value, float low, float high) { return value >= low && value <= high; }

}  // namespace

levelSnapshot snapshotOf(const levelScreen& level) {
    levelSnapshot shot;
    shot.score = level.score().score();
    shot.hitSteps = level.score().hitSteps();
    shot.missSteps = level.score().missSteps();
    shot.lives = level.score().lives();
    shot.difficulty = level.settings().m_difficulty;
    shot.waveNumber = level.waveNumber();
    shot.loop = level.loop().number();
    shot.practice = level.outcome().practice;
    shot.paused = level.input().paused();
    const player& ship = level.ship();
    shot.shipPosition = ship.getPosition();
    shot.shipSize = level.shipSize();
    // At its full speed: a ship slowed by damage may have got beyond at full speed before.
    shot.shipStep =
        static_cast<float>(std::max(ship.m_speed, ship.m_baseSpeed)) * level.scale().x * kTimePerFrame.asSeconds();
    shot.screenSize = level.screenSize();
    shot.playerShots = static_cast<int>(ship.m_shots.size());
    shot.formationCount = static_cast<int>(level.formation().m_enemies.size());
    const float scale = level.scale().x;
    // Half the scaled collision size is added to the position: at 100 with a size of 40 and a
    // scale of 1.5, the middle is at 130. partingShotsFromTheDestroyed compares the starting
    // points of new shots with these.
    for (const enemy& ship : level.formation().m_enemies)
        shot.enemyMiddles.push_back(ship.getPosition() + 0.5f * ship.collisionSize() * scale);
    for (const enemyWave::partingShot& left : level.formation().m_partingShots)
        shot.partingShotsFrom.push_back(left.from);
    shot.partingShotsLeft = level.formation().m_partingShotsLeft;
    const killer& boss = level.boss().boss();
    shot.bossHealth = boss.m_health;
    shot.bossFullHealth = boss.m_fullHealth;
    shot.timeMultiplier = level.tally().timeMultiplier();
    shot.survivalBonus = level.tally().survivalBonus();
    shot.accuracyBonus = level.tally().accuracyBonus();
    // The fight time has to stay first, as describe prints the front entry. The order of the rest
    // matters only in being the same in each snapshot, since pausedClocksStill compares the lists
    // entry by entry.
    shot.fightClocks = {level.clocks().fightTime(),
                        level.formation().m_fireTime,
                        level.formation().m_sway.time(),
                        boss.m_fireGate,
                        boss.m_spiralGate,
                        boss.m_missileGate,
                        boss.m_halfCycle,
                        boss.m_threeCycle,
                        boss.m_missileClock,
                        boss.m_sway.time(),
                        boss.m_taunt.time()};
    return shot;
}

bool scoreNeverFalls(const levelSnapshot& before, const levelSnapshot& after, levelHook) {
    return after.score >= before.score;
}

bool scoreWithinAwards(const levelSnapshot& before, const levelSnapshot& after, levelHook hook) {
    const int gained = after.score - before.score;
    if (gained == 0) return true;
    if (hook == levelHook::event) return false;
    // Whether the step was a boss step is judged by the wave before it. hitSteps must have risen
    // by exactly one, so points without a counted hit can only pass as a wave's end.
    if (after.hitSteps == before.hitSteps + 1 && landingPoints(gained, before.waveNumber >= 4, before.loop))
        return true;
    return before.waveNumber <= 3 && waveEndAward(before, after);
}

bool livesWithinStart(const levelSnapshot&, const levelSnapshot& after, levelHook) {
    return after.lives >= 0 && after.lives <= rules::livesForDifficulty(after.difficulty);
}

bool shipInsideBand(const levelSnapshot&, const levelSnapshot& after, levelHook) {
    // The band the ship's moves keep to (see the ship step), widened by one step's move, and the
    // place it starts from, a little below the band's bottom.
    const sf::Vector2f screen = after.screenSize;
    // The band is worked out from the unscaled size. For a screen 1000 high, a ship 100 high and a
    // step of 5, y may run from about 611.7 to 800: the band's own bottom would be 755, but the
    // starting place at 1000 / 1.25 lies lower and wins.
    const sf::Vector2f size = after.shipSize;
    const float slack = after.shipStep;
    const float bottom = std::max(0.85f * screen.y - size.y + slack, screen.y / 1.25f);
    return inside(after.shipPosition.x, -size.x / 2.f - slack, screen.x - 2.f * size.x + slack) &&
           inside(after.shipPosition.y, screen.y / 1.5f - size.y / 2.f - slack, bottom);
}

bool twoShotsAtMost(const levelSnapshot&, const levelSnapshot& after, levelHook) { return after.playerShots <= 2; }

bool formationNeverGrows(const levelSnapshot& before, const levelSnapshot& after, levelHook) {
    // A change of wave brings a new formation, so the counts are compared only while the wave
    // number stays the same.
    return after.waveNumber != before.waveNumber || after.formationCount <= before.formationCount;
}

bool bossHealthInRange(const levelSnapshot&, const levelSnapshot& after, levelHook) {
    // A loop without rules gives an empty optional, which fails the check before its health is
    // read.
    const std::optional<rules::loopRules> loop = rules::rulesOfLoop(after.loop);
    return loop && after.bossFullHealth == loop->bossHealth && after.bossHealth >= 0 &&
           after.bossHealth <= after.bossFullHealth;
}

bool bossHurtOnlyInTheEyes(const levelSnapshot& before, const levelSnapshot& after, levelHook hook) {
    if (after.bossHealth == before.bossHealth) return true;
    // A new loop's boss, whole again.
    if (after.loop != before.loop) return after.bossHealth == after.bossFullHealth;
    // The score must show the hit as well: health going from 100 to 98 passes only in a step that
    // counted one hit and added exactly one boss award. Health rising within a loop fails too.
    const bool landed = hook == levelHook::step && after.hitSteps == before.hitSteps + 1 &&
                        after.score == before.score + rules::loopMultiplier(before.loop) * rules::kBossHitPoints;
    return landed && after.bossHealth == before.bossHealth - kBossHitDamage;
}

bool wavesInOrder(const levelSnapshot& before, const levelSnapshot& after, levelHook hook) {
    if (after.waveNumber == before.waveNumber) return true;
    // With a practice key used, an event may jump from wave 2 to 4, or from any wave to 5. The
    // same jump from 2 to 4 in a step fails below, where the number may rise only by one.
    if (hook == levelHook::event)
        return after.practice && ((before.waveNumber <= 3 && after.waveNumber == 4) || after.waveNumber == 5);
    if (after.loop == before.loop + 1) return before.waveNumber >= 4 && after.waveNumber == 1;
    return after.waveNumber == before.waveNumber + 1 && after.waveNumber <= 5;
}

bool loopOnlyRises(const levelSnapshot& before, const levelSnapshot& after, levelHook hook) {
    if (after.loop == before.loop) return true;
    return hook == levelHook::step && after.loop == before.loop + 1 && rules::rulesOfLoop(after.loop) &&
           before.waveNumber >= 4 && after.waveNumber == 1;
}

bool partingShotsFromTheDestroyed(const levelSnapshot& before, const levelSnapshot& after, levelHook hook) {
    const int left = after.partingShotsLeft - before.partingShotsLeft;
    // With no new shot counted, the list may shrink as shots go but must not grow.
    if (left == 0) return after.partingShotsFrom.size() <= before.partingShotsFrom.size();
    const std::optional<rules::loopRules> loop = rules::rulesOfLoop(before.loop);
    const int lost = before.formationCount - after.formationCount;
    // If the formation went from 10 ships to 8, at most 2 new shots may appear. The last test also
    // protects the iterator arithmetic below, since stepping back further than the list is long
    // would be undefined.
    if (left < 0 || hook != levelHook::step || !loop || !loop->partingShots || after.waveNumber != before.waveNumber ||
        left > lost || static_cast<std::size_t>(left) > after.partingShotsFrom.size())
        return false;
    // The newest shots are the last; each starts where one of the formation's ships stood.
    const auto atAShip = [&](sf::Vector2f from) {
        // The middles come from the earlier snapshot because a destroyed ship is no longer in the
        // later one. The small tolerance absorbs floating-point rounding.
        return std::any_of(before.enemyMiddles.begin(), before.enemyMiddles.end(), [&](sf::Vector2f middle) {
            return std::abs(middle.x - from.x) < 0.01f && std::abs(middle.y - from.y) < 0.01f;
        });
    };
    return std::all_of(after.partingShotsFrom.end() - left, after.partingShotsFrom.end(), atAShip);
}

bool pausedClocksStill(const levelSnapshot& before, const levelSnapshot& after, levelHook hook) {
    // The pause is read from before the step, as that is the state the step began in. Events are
    // let through.
    if (hook != levelHook::step || !before.paused) return true;
    return after.fightClocks == before.fightClocks;
}

std::string brokenInvariant(const levelSnapshot& before, const levelSnapshot& after, levelHook hook) {
    struct namedInvariant {
        const char* name;
        bool (*holds)(const levelSnapshot&, const levelSnapshot&, levelHook);
    };
    // The order decides which name is reported when several rules break: a falling score is named
    // by scoreNeverFalls before scoreWithinAwards can reject it as well.
    static constexpr std::array<namedInvariant, 12> kInvariants{{
        {"scoreNeverFalls", scoreNeverFalls},
        {"scoreWithinAwards", scoreWithinAwards},
        {"livesWithinStart", livesWithinStart},
        {"shipInsideBand", shipInsideBand},
        {"twoShotsAtMost", twoShotsAtMost},
        {"formationNeverGrows", formationNeverGrows},
        {"bossHealthInRange", bossHealthInRange},
        {"bossHurtOnlyInTheEyes", bossHurtOnlyInTheEyes},
        {"wavesInOrder", wavesInOrder},
        {"loopOnlyRises", loopOnlyRises},
        {"partingShotsFromTheDestroyed", partingShotsFromTheDestroyed},
        {"pausedClocksStill", pausedClocksStill},
    }};
    for (const namedInvariant& invariant : kInvariants)
        if (!invariant.holds(before, after, hook)) return invariant.name;
    return {};
}

std::string describe(const levelSnapshot& snapshot) {
    std::ostringstream line;
    line << "score " << snapshot.score << " (hits " << snapshot.hitSteps << ", misses " << snapshot.missSteps
         << ") lives " << snapshot.lives << " loop " << snapshot.loop << " wave " << snapshot.waveNumber
         << (snapshot.paused ? " paused" : "") << " ship " << snapshot.shipPosition.x << "," << snapshot.shipPosition.y
         << " shots " << snapshot.playerShots << " formation " << snapshot.formationCount << " shots left behind "
         << snapshot.partingShotsFrom.size() << " boss " << snapshot.bossHealth << " bonuses x"
         << snapshot.timeMultiplier << " +" << snapshot.survivalBonus << " +" << snapshot.accuracyBonus
         << " fight time " << (snapshot.fightClocks.empty() ? 0 : snapshot.fightClocks.front().asMicroseconds())
         << " us";
    return line.str();
}

}  // namespace korvane
