// The level's invariants, each shown holding and shown broken, and checked over a level played
// through its hooks.

#include "level/levelInvariants.hpp"
#include "level/levelRig.hpp"
#include "level/rules.hpp"

#include <gtest/gtest.h>
#include <SFML/Window/Keyboard.hpp>

#include <functional>
#include <string>

namespace {

using namespace korvane;
using namespace korvane::testing;

// A fight in the first wave on "Easy as Pie" at 800x600, the ship where it starts.
levelSnapshot fightingSnapshot() {
    // Fields not set here keep the defaults of levelSnapshot, and the cases lean on those too: no
    // pause, no practice, loop one, and a boss at 100 of 100. A case that sets his health to 98
    // means one hit's worth of harm, and one that sets 102 means more than full. Changing a value
    // here moves the limits that many cases count from.
    levelSnapshot shot;
    shot.score = 1000;
    shot.hitSteps = 20;
    shot.missSteps = 30;
    // Three is also the most the rule accepts at this difficulty: the cases expect 4 lives and -1
    // lives both to be refused.
    shot.lives = 3;
    shot.difficulty = 1;
    shot.waveNumber = 1;
    // The height 480 doubles as the lower limit of the ship's band. The case at 481 is expected to
    // break the rule although it is far less than a step away, so there is no slack on this side
    // as there is on the others.
    shot.shipPosition = {400.f, 480.f};
    shot.shipSize = {46.f, 46.f};
    // The distance covered in one step at 400 pixels a second and 60 steps a second, about 6.67
    // pixels. The band cases use it as the slack allowed beyond the left, right and upper edges.
    shot.shipStep = 400.f / 60.f;
    shot.screenSize = {800.f, 600.f};
    shot.playerShots = 1;
    // Thirty leaves room to go both ways: 29 is an enemy destroyed, 31 is an enemy come back,
    // which the rule refuses.
    shot.formationCount = 30;
    // Three clocks with different times, so that a case can move one of them by its index and
    // leave the other two as they were.
    shot.fightClocks = {sf::seconds(12.f), sf::seconds(0.5f), sf::seconds(2.f)};
    return shot;
}

// One row of the table. The change receives two equal snapshots and edits either or both, so
// whatever it leaves alone counts as unchanged between the two moments.
struct invariantCase {
    const char* name;
    // The same change can be fine after one hook and broken after another: ten points with a
    // landing are expected to fail when they come from an event, since points are won in steps.
    levelHook hook;
    // Both snapshots are passed by reference because some cases need another starting point, such
    // as the boss's wave, and must set it in the two of them to avoid breaking a second rule by
    // accident.
    std::function<void(levelSnapshot& before, levelSnapshot& after)> change;
    // Compared with the result of brokenInvariant by EXPECT_EQ, which compares text here as long
    // as that result is a string type. Two plain char pointers would be compared by address.
    const char* broken;  // the invariant the change breaks, "" when it breaks none
};

// Empty because TestWithParam already supplies GetParam. The class name ties the test body to the
// table instantiated further down, so renaming it means changing both.
class InvariantCases : public ::testing::TestWithParam<invariantCase> {};

// One body serves the whole table. Since brokenInvariant gives back a single name, a case meant to
// break one rule has to keep the others whole, which is why many changes carry extra edits, such
// as a landing to go with the points.
TEST_P(InvariantCases, NameTheFirstRuleAChangeBreaks) {
    levelSnapshot before = fightingSnapshot();
    // A copy, so an untouched pair is identical and the case NothingChanged gives an empty name.
    levelSnapshot after = before;
    GetParam().change(before, after);
    EXPECT_EQ(brokenInvariant(before, after, GetParam().hook), GetParam().broken)
        << "before " << describe(before) << "\nafter  " << describe(after);
}

// Points and the count of hits rise together because the score rule wants both: ten points with no
// rise in hitSteps are refused as scoreWithinAwards. The formation is left as it is, and the rule
// accepts that, as AnEnemyOfFifty shows.
void landing(levelSnapshot& after, int points) {
    after.score += points;
    ++after.hitSteps;
}

// A wave's end: the score tripled, no life lost (10000 a wave), accuracy over 50 % (1000).
void waveEnd(levelSnapshot& before, levelSnapshot& after) {
    // The old wave is empty and the new one holds 40. The count may grow here because the wave
    // number changes with it; the same growth inside one wave would break formationNeverGrows.
    before.formationCount = 0;
    after.formationCount = 40;
    after.waveNumber = 2;
    after.timeMultiplier = 3;
    after.survivalBonus = 10000;
    after.accuracyBonus = 1000;
    // With the 1000 points of fightingSnapshot this gives 3 * 1000 + 11000 = 14000. It reads
    // before.score, so a case that wants another starting score must set it before calling
    // waveEnd.
    after.score = 3 * before.score + 11000;
    // A caller may have changed the lives in one snapshot; copying them keeps the survival bonus
    // in line with a wave in which none was lost.
    after.lives = before.lives;
}

// Both in `loop`, its boss at his full health.
void inLoop(levelSnapshot& before, levelSnapshot& after, int loop) {
    // The same snapshot may be passed twice to move just one side: inLoop(a, a, 2) makes the loop
    // rise, inLoop(b, b, 2) makes it fall back.
    before.loop = after.loop = loop;
    // The result of rulesOfLoop is used without a check, so the loop has to be one that has rules.
    // The cases pass 2 and 3.
    before.bossFullHealth = after.bossFullHealth = rules::rulesOfLoop(loop)->bossHealth;
    // This overwrites any health set earlier, so a case that hurts the boss has to do it after
    // calling inLoop.
    before.bossHealth = after.bossHealth = before.bossFullHealth;
}

// In loop 3 an enemy of ten points, at (150, 50), destroyed: a shot left from `from`.
void leaveAShot(levelSnapshot& before, levelSnapshot& after, sf::Vector2f from) {
    // Comes first because the points below are those of loop three, and because parting shots are
    // refused in loop two, as AShotLeftInLoopTwo expects.
    inLoop(before, after, 3);
    // Two enemies before and one after. The survivor has moved a pixel, from 100 to 101, as a
    // marching formation would, so the rule has to tell an enemy that moved from one that is gone.
    before.enemyMiddles = {{100.f, 50.f}, {150.f, 50.f}};
    after.enemyMiddles = {{101.f, 50.f}};
    after.formationCount = before.formationCount - 1;
    // Loop three pays three times an enemy's points, so ten become 30 and the score goes from 1000
    // to 1030.
    landing(after, 3 * 10);
    // An older shot is present in both snapshots, so the rule must pick out the new one, the entry
    // at `from`, and not question the first again.
    before.partingShotsFrom = {{100.f, 50.f}};
    after.partingShotsFrom = {{100.f, 50.f}, from};
    // The count rises from 1 to 2 in step with the lists of origins, which go from one entry to
    // two.
    before.partingShotsLeft = 1;
    after.partingShotsLeft = 2;
}

// Each row becomes a test of its own, named by the lambda at the end from the row's name.
// GoogleTest needs these names to be unique and made of letters, digits and underscores, or the
// suite is rejected. Rows whose last value is an empty string are those that must hold; the others
// name the rule they break.
INSTANTIATE_TEST_SUITE_P(LevelInvariants, InvariantCases,
                         ::
                             testing::Values(invariantCase{"NothingChanged", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot&) {}, ""},
                                             invariantCase{"AnEnemyOfFifty", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) { landing(a, 50); },
                                                           ""},
                                             invariantCase{"AHitInTheEyes", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               // Wave 4 is the boss's, and both snapshots are put
                                                               // there so that no wave seems to be skipped. In wave
                                                               // 1 the same 100 points are refused, as
                                                               // BossPointsInAWave shows.
                                                               b.waveNumber = a.waveNumber = 4;
                                                               b.formationCount = a.formationCount = 0;
                                                               landing(a, 100);
                                                               // One hit in the eyes takes 2 from his health, here
                                                               // 100 to 98, and goes with exactly one landing.
                                                               a.bossHealth = b.bossHealth - 2;
                                                           },
                                                           ""},
                                             invariantCase{"AWaveEnd", levelHook::step, waveEnd, ""},
                                             invariantCase{"ScoreFalls", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) { a.score -= 10; },
                                                           "scoreNeverFalls"},
                                             invariantCase{"ScoreFromAnEvent", levelHook::event,
                                                           [](levelSnapshot&, levelSnapshot& a) { landing(a, 10); },
                                                           "scoreWithinAwards"},
                                             invariantCase{"PointsNoRuleAwards", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) { landing(a, 20); },
                                                           "scoreWithinAwards"},
                                             invariantCase{"PointsWithoutALanding", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) { a.score += 10; },
                                                           "scoreWithinAwards"},
                                             invariantCase{"BossPointsInAWave", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) { landing(a, 100); },
                                                           "scoreWithinAwards"},
                                             invariantCase{"AWaveEndWithABonusNoRuleGives", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               // Starts from a wave end that holds and spoils a
                                                               // single part of it, so the refusal can come from
                                                               // nothing else.
                                                               waveEnd(b, a);
                                                               a.accuracyBonus = 2000;
                                                               // The sum is kept consistent, 3 * 1000 + 10000 +
                                                               // 2000 = 15000, so what is wrong is the size of the
                                                               // accuracy bonus for loop one. In loop two the same
                                                               // 2000 is accepted.
                                                               a.score = 3 * b.score + 12000;
                                                           },
                                                           "scoreWithinAwards"},
                                             invariantCase{"AWaveEndNotMultiplyingTheWholeScore", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               waveEnd(b, a);
                                                               // Gives 14010. Ten points won before the wave ended
                                                               // would have been tripled with the rest, 3 * 1010 +
                                                               // 11000 = 14030, so points added past the multiplier
                                                               // fit no award.
                                                               a.score += 10;
                                                           },
                                                           "scoreWithinAwards"},
                                             invariantCase{"LivesBelowNone", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) { a.lives = -1; },
                                                           "livesWithinStart"},
                                             invariantCase{"LivesBeyondTheStart", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) { a.lives = 4; },
                                                           "livesWithinStart"},
                                             invariantCase{"ShipAtTheBandsEdgeAndAStepBeyond", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) {
                                                               // Half the ship, 23 pixels, may lie past the edge,
                                                               // and one step more, 6.67, is forgiven. The ship
                                                               // stands at -29 against a limit of about -29.67, and
                                                               // at 371 against about 370.33, so both just hold.
                                                               a.shipPosition = {-23.f - 6.f, 400.f - 23.f - 6.f};
                                                           },
                                                           ""},
                                             invariantCase{
                                                 "ShipOffTheLeft", levelHook::step,
                                                 [](levelSnapshot&, levelSnapshot& a) { a.shipPosition.x = -40.f; },
                                                 "shipInsideBand"},
                                             invariantCase{"ShipOffTheRight", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) {
                                                               // That is 715, a third of a pixel past the limit of
                                                               // 708 + 6.67 = 714.67. A slack rounded up to 7 would
                                                               // let this case through.
                                                               a.shipPosition.x = 800.f - 92.f + 7.f;
                                                           },
                                                           "shipInsideBand"},
                                             invariantCase{"ShipAboveTheBand", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) {
                                                               // More than ten pixels above the limit of about
                                                               // 370.33, so the slack of one step does not cover
                                                               // it.
                                                               a.shipPosition.y = 360.f;
                                                           },
                                                           "shipInsideBand"},
                                             invariantCase{
                                                 "ShipBelowItsStart", levelHook::step,
                                                 [](levelSnapshot&, levelSnapshot& a) { a.shipPosition.y = 481.f; },
                                                 "shipInsideBand"},
                                             invariantCase{
                                                 "ThreeShots", levelHook::step,
                                                 [](levelSnapshot&, levelSnapshot& a) { a.playerShots = 3; },
                                                 "twoShotsAtMost"},
                                             invariantCase{
                                                 "AnEnemyBackInTheWave", levelHook::step,
                                                 [](levelSnapshot&, levelSnapshot& a) { a.formationCount += 1; },
                                                 "formationNeverGrows"},
                                             invariantCase{
                                                 "BossHealthBelowNothing", levelHook::step,
                                                 [](levelSnapshot& b, levelSnapshot& a) {
                                                     b.waveNumber = a.waveNumber = 4;
                                                     // He starts at nothing and ends at -2, the loss of
                                                     // one hit, with the landing and points that go with
                                                     // it. The hurt and score rules are thus met and just
                                                     // the range is broken.
                                                     b.bossHealth = 0;
                                                     landing(a, 100);
                                                     a.bossHealth = -2;
                                                 },
                                                 "bossHealthInRange"},
                                             invariantCase{"BossHealthAboveFull", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               b.waveNumber = a.waveNumber = 4;
                                                               // Two above his full 100. Health that rises is
                                                               // caught by the range, not by the rule on how he is
                                                               // hurt.
                                                               a.bossHealth = 102;
                                                           },
                                                           "bossHealthInRange"},
                                             invariantCase{"BossHurtWithoutAHit", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               b.waveNumber = a.waveNumber = 4;
                                                               // The loss of a proper hit, but with neither a
                                                               // landing nor points, so nothing in the step
                                                               // accounts for it.
                                                               a.bossHealth = 98;
                                                           },
                                                           "bossHurtOnlyInTheEyes"},
                                             invariantCase{"BossHurtTwiceByOneHit", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               b.waveNumber = a.waveNumber = 4;
                                                               landing(a, 100);
                                                               // One landing explains a loss of 2, down to 98; here
                                                               // he loses 4.
                                                               a.bossHealth = 96;
                                                           },
                                                           "bossHurtOnlyInTheEyes"},
                                             invariantCase{"AWaveSkipped", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) { a.waveNumber = 3; },
                                                           "wavesInOrder"},
                                             invariantCase{"TheBossCalledWithoutPractice", levelHook::event,
                                                           [](levelSnapshot&, levelSnapshot& a) { a.waveNumber = 4; },
                                                           "wavesInOrder"},
                                             invariantCase{"TheBossCalledByThePracticeKey", levelHook::event,
                                                           [](levelSnapshot&, levelSnapshot& a) {
                                                               a.waveNumber = 4;
                                                               // The flag is what allows the jump from wave 1 to
                                                               // wave 4. The case before this one makes the same
                                                               // jump without it and is refused as wavesInOrder.
                                                               a.practice = true;
                                                           },
                                                           ""},
                                             invariantCase{"ALoopTwoEnemyOfTwice", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               inLoop(b, a, 2);
                                                               // An enemy of fifty pays double in loop two, so 100
                                                               // points are right in wave 1 here, though loop one
                                                               // refuses them there.
                                                               landing(a, 2 * 50);
                                                           },
                                                           ""},
                                             invariantCase{"ALoopTwoEnemyOfLoopOnesPoints", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               inLoop(b, a, 2);
                                                               // Fifty would need an enemy worth 25 before
                                                               // doubling, and no award fits that.
                                                               landing(a, 50);
                                                           },
                                                           "scoreWithinAwards"},
                                             invariantCase{"ALoopThreeHitInTheEyes", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               inLoop(b, a, 3);
                                                               b.waveNumber = a.waveNumber = 4;
                                                               // A hit in the eyes pays 100 times the loop's
                                                               // number, here 300, while the health it takes stays
                                                               // at 2.
                                                               landing(a, 300);
                                                               a.bossHealth = b.bossHealth - 2;
                                                           },
                                                           ""},
                                             invariantCase{"ALoopTwoWaveEnd", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               inLoop(b, a, 2);
                                                               // waveEnd fills in loop one's bonuses, so the three
                                                               // lines after it have to follow it and replace them
                                                               // with the doubled ones: 3 * 1000 + 22000 = 25000.
                                                               waveEnd(b, a);
                                                               a.survivalBonus = 20000;
                                                               a.accuracyBonus = 2000;
                                                               a.score = 3 * b.score + 22000;
                                                           },
                                                           ""},
                                             invariantCase{"ALoopTwoWaveEndWithLoopOnesBonuses", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               inLoop(b, a, 2);
                                                               // The bonuses stay at 10000 and 1000. They add up
                                                               // with the score, yet loop two pays twice as much,
                                                               // so the award is refused.
                                                               waveEnd(b, a);
                                                           },
                                                           "scoreWithinAwards"},
                                             invariantCase{"TheNextLoopAfterTheBoss", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               // The step begins with the boss beaten in wave 4 of
                                                               // loop one and ends in wave 1 of loop two. That is
                                                               // the one moment in these cases at which the loop
                                                               // may rise; ALoopRisingInAWave tries it from wave 1
                                                               // and is refused.
                                                               b.waveNumber = 4;
                                                               b.formationCount = 0;
                                                               b.bossHealth = 0;
                                                               landing(a, 100);
                                                               // Passing `a` twice leaves `before` in loop one. The
                                                               // boss comes back at his new full health, which is
                                                               // no breach because he belongs to another loop.
                                                               inLoop(a, a, 2);
                                                               a.waveNumber = 1;
                                                               a.formationCount = 40;
                                                           },
                                                           ""},
                                             invariantCase{"ALoopWonByThePracticeKey", levelHook::event,
                                                           [](levelSnapshot&, levelSnapshot& a) {
                                                               // One past the boss's wave, which stands for a loop
                                                               // won. With practice set, the jump from wave 1
                                                               // straight to 5 is accepted from an event.
                                                               a.waveNumber = 5;
                                                               a.practice = true;
                                                           },
                                                           ""},
                                             invariantCase{"ALoopFallingBack", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot&) { inLoop(b, b, 2); },
                                                           "loopOnlyRises"},
                                             invariantCase{"ALoopRisingInAWave", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) { inLoop(a, a, 2); },
                                                           "loopOnlyRises"},
                                             invariantCase{"LoopOneFightingLoopTwosBoss", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               // His health, 100, is still between nothing and 150.
                                                               // What is wrong is the full health itself, which
                                                               // does not match that of loop one.
                                                               b.bossFullHealth = a.bossFullHealth = 150;
                                                           },
                                                           "bossHealthInRange"},
                                             invariantCase{"AShotLeftByADestroyedEnemy", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               // The origin equals the middle of the enemy missing
                                                               // from the second list, so the shot is accounted
                                                               // for.
                                                               leaveAShot(b, a, {150.f, 50.f});
                                                           },
                                                           ""},
                                             invariantCase{"AShotLeftWithNoEnemyLost", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               leaveAShot(b, a, {150.f, 50.f});
                                                               // Puts the count back to 30, so no enemy was lost
                                                               // and no shot could have been left, though its
                                                               // origin matches a middle.
                                                               a.formationCount = b.formationCount;
                                                           },
                                                           "partingShotsFromTheDestroyed"},
                                             invariantCase{"AShotLeftWhereNoEnemyWas", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               // Right column but 200 pixels too low: the origin
                                                               // has to match in both directions.
                                                               leaveAShot(b, a, {150.f, 250.f});
                                                           },
                                                           "partingShotsFromTheDestroyed"},
                                             invariantCase{"AShotLeftInLoopTwo", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               leaveAShot(b, a, {150.f, 50.f});
                                                               // Called after leaveAShot to undo its loop three,
                                                               // which leaves everything else of the destroyed
                                                               // enemy in place.
                                                               inLoop(b, a, 2);
                                                               // The 30 points of loop three would break the score
                                                               // rule first, so they become loop two's 2 * 10 = 20.
                                                               a.score = b.score + 20;
                                                           },
                                                           "partingShotsFromTheDestroyed"},
                                             invariantCase{"APausedFightsClockMoving", levelHook::step,
                                                           [](levelSnapshot& b, levelSnapshot& a) {
                                                               // Paused at both ends, so the whole step lies inside
                                                               // the pause and a single clock moving by one frame
                                                               // is enough to break the rule.
                                                               b.paused = a.paused = true;
                                                               a.fightClocks[1] += sf::seconds(1.f / 60.f);
                                                           },
                                                           "pausedClocksStill"},
                                             invariantCase{"ClocksMovingInTheStepThatPauses", levelHook::step,
                                                           [](levelSnapshot&, levelSnapshot& a) {
                                                               // Only the second snapshot is paused: the fight was
                                                               // still running when the step began, so its clocks
                                                               // may have moved by that frame.
                                                               a.paused = true;
                                                               a.fightClocks[0] += sf::seconds(1.f / 60.f);
                                                           },
                                                           ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The real level keeps every invariant through a fight: moves held against the band's edges,
// shots fired as fast as fire is pressed, a pause held, a wave cleared, the boss called.
TEST(LevelInvariantsInPlay, HoldThroughAFightPlayedByItsHooks) {
    levelRig rig;
    // The lines below use rig.level, so a failed start has to end the test here.
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    // The first half of the first pair. It is taken after the introductions are skipped, so that
    // jump is not judged as if a hook had made it.
    levelSnapshot before = snapshotOf(*rig.level);
    // Compares the level with how it stood after the previous hook, then keeps the new state for
    // the next call. One check must follow each hook: leaving one out would merge two changes into
    // one pair, and a step's points could then be judged as an event's.
    auto check = [&](levelHook hook) {
        const levelSnapshot after = snapshotOf(*rig.level);
        EXPECT_EQ(brokenInvariant(before, after, hook), "") << "after " << describe(after);
        before = after;
    };
    // Sends a press or a release and checks either one as an event, so a key that scored or moved
    // a clock during a pause would be noticed at once.
    auto press = [&](sf::Keyboard::Key key, bool down) {
        down ? rig.press(key) : rig.release(key);
        check(levelHook::event);
    };
    auto play = [&](int steps) {
        // The count is tested first, so no step is played beyond those asked for. When rig.play()
        // returns false the loop stops without checking.
        for (int i = 0; i < steps && rig.play(); ++i) check(levelHook::step);
    };
    press(sf::Keyboard::Left, true);
    press(sf::Keyboard::Up, true);
    // Thirty presses spread over 90 steps, one every three, give far more chances to fire than two
    // shots in flight allow, which puts twoShotsAtMost under load.
    for (int shot = 0; shot < 30; ++shot) {
        press(sf::Keyboard::Space, true);
        press(sf::Keyboard::Space, false);
        play(3);
    }
    press(sf::Keyboard::P, true);
    // Each of these steps begins and ends in the pause, so the clocks are compared 120 times and
    // have to stay still.
    play(120);
    press(sf::Keyboard::P, true);
    press(sf::Keyboard::Right, true);
    press(sf::Keyboard::Down, true);
    // At the 400 / 60 pixels a step used in the snapshots, crossing 800 pixels takes 120 steps, so
    // 400 leave plenty of time at the edges.
    play(400);
    press(sf::Keyboard::Delete, true);
    play(5);
    // Proves that the wave really changed, so that the checks above covered a wave's end and not
    // just more of the same fight.
    EXPECT_EQ(rig.level->waveNumber(), 2);
    play(610);  // the second wave's introduction, which takes no keys
    // Going from wave 2 to wave 4 skips one, which wavesInOrder accepts only with practice on; the
    // check inside press and the five steps after it judge that jump.
    press(sf::Keyboard::B, true);
    play(5);
    EXPECT_EQ(rig.level->waveNumber(), 4);
}

// With loops on, the invariants hold through the loops: the first won with the practice key, the
// second too, and in the third a few enemies destroyed, each leaving its shot.
TEST(LevelInvariantsInPlay, HoldThroughTheLoopsPlayedByItsHooks) {
    controlSettings controls;
    // Has to be set before the rig is built, since the settings go in through its constructor.
    controls.loops = loopMode::on;
    levelRig rig(levelSettings{}, {800, 600}, true, controls);
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    // Taken before any step, so here the introductions are played and checked too, unlike in the
    // test above.
    levelSnapshot before = snapshotOf(level);
    auto check = [&](levelHook hook) {
        const levelSnapshot after = snapshotOf(level);
        EXPECT_EQ(brokenInvariant(before, after, hook), "") << "after " << describe(after);
        before = after;
    };
    auto play = [&](int steps) {
        for (int i = 0; i < steps && rig.play(); ++i) check(levelHook::step);
    };
    for (int loop = 1; loop <= 2; ++loop) {
        play(620);  // the introduction
        // The press is checked as an event and the step after it separately, so the win and the
        // start of the next loop are each judged by the rules of their own hook.
        rig.press(sf::Keyboard::F);
        check(levelHook::event);
        play(1);
        // Two rounds take the level from loop 1 to 2 and from 2 to 3, the loop in which destroyed
        // enemies leave shots.
        EXPECT_EQ(level.loop().number(), loop + 1);
    }
    play(380);
    // Stops the test if the introduction is still running, since the landings below count on a
    // fight under way.
    ASSERT_TRUE(level.clocks().waveIntroOver());
    // The way covered in one frame at 800 pixels a second, about 13.3 pixels if a frame is a
    // sixtieth of a second.
    const float rise = 2.f * 400.f * kTimePerFrame.asSeconds();
    for (const std::ptrdiff_t index : {12, 15, 24, 22}) {  // Agravus and Delsiriaks, of one hit point
        for (int landing = 0; landing < 2; ++landing) {
            // Looked up again for every landing, by its place in the list as it stands at that
            // moment. Nothing checks the length, so the list must hold more than 24 enemies when
            // the third index is used.
            const enemy& target = *std::next(level.formation().m_enemies.begin(), index);
            // Placed 10 pixels in from the target's position and `rise` + 3 below it, so a shot
            // that climbs by `rise` in the single step played ends 3 pixels below that point.
            level.shipToSetUp().m_shots.emplace_back(0, target.getPosition() + sf::Vector2f(10.f, rise + 3.f), 1.f);
            // The shot was put in by hand and not by a hook. Taking the snapshot again keeps it
            // out of the next comparison, which then covers the step alone.
            before = snapshotOf(level);
            play(1);
        }
    }
    // Eight landings, two for each of the four indices, are expected to leave four shots, one for
    // each index.
    EXPECT_EQ(level.formation().m_partingShotsLeft, 4);
    // Plays on so that the invariants are also checked over what follows once the shots have been
    // left.
    play(200);
}

}  // namespace
