// Loops: with loops on, the boss of loop 1 or 2 beaten starts the next loop, the level again
// from its first wave, harder and worth more, with score, lives and health kept; the last loop's
// boss is the victory. With loops off the boss is the victory, as the game was designed.

#include "level/captions.hpp"
#include "level/levelLoop.hpp"
#include "level/levelRig.hpp"
#include "level/rules.hpp"
#include "objects/objectFixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

namespace korvane::testing {
namespace {

// The player's shots fly 400 px/s, twice per fight step.
const float kPlayerShotMove = 400.f * kTimePerFrame.asSeconds();

controlSettings withLoops(loopMode loops) {
    controlSettings controls;
    controls.loops = loops;
    return controls;
}

// A level to play loops in, with the few moves the tests make: past an introduction, to the
// boss, a shot that lands in the next step.
class loopRig {
public:
    explicit loopRig(loopMode loops = loopMode::on) : rig(levelSettings{}, {800, 600}, true, withLoops(loops)) {}

    levelScreen& level() { return *rig.level; }
    // The introductions as if over.
    void fightNow() { rig.level->setIntroClocks(sf::seconds(10.5f), sf::seconds(10.5f)); }
    // The boss called, in view and fighting.
    bool callTheBoss() {
        fightNow();
        if (!rig.press(sf::Keyboard::B) || !rig.play(1) || !rig.play(60)) return false;
        fightNow();
        return true;
    }
    // A shot that lands in the boss's eyes in the next step.
    void aimAtTheEyes() {
        const sf::FloatRect eyes = level().boss().boss().m_eyes.getGlobalBounds();
        level().shipToSetUp().m_shots.emplace_back(
            0, sf::Vector2f(eyes.left + 0.5f * eyes.width, eyes.top + 0.5f * eyes.height + 2.f * kPlayerShotMove), 1.f);
    }
    // The last hit on a boss with one hit left: false once the level has ended.
    bool beatTheBoss() {
        level().bossToSetUp().m_health = 2;
        aimAtTheEyes();
        return rig.play(1);
    }
    // A shot that lands on the enemy at `index` of the formation in the next step.
    void aimAt(std::size_t index) {
        const enemy& target = *std::next(level().formation().m_enemies.begin(), static_cast<std::ptrdiff_t>(index));
        level().shipToSetUp().m_shots.emplace_back(
            0, target.getPosition() + sf::Vector2f(10.f, 2.f * kPlayerShotMove + 3.f), 1.f);
    }

    levelRig rig;
};

TEST(LevelLoops, WithLoopsOffTheBossIsTheVictoryAsEver) {
    loopRig loops(loopMode::off);
    ASSERT_TRUE(loops.rig.start());
    ASSERT_TRUE(loops.callTheBoss());
    EXPECT_EQ(loops.level().boss().boss().m_health, 100);
    EXPECT_FALSE(loops.beatTheBoss());
    EXPECT_EQ(levelScreen::result, kLevelWon);
    EXPECT_EQ(loops.level().waveNumber(), 5);
    EXPECT_EQ(loops.level().loop().number(), 1);
    EXPECT_EQ(loops.level().outcome().loop, 1);
    EXPECT_EQ(loopsBeatenCaption(loops.level().outcome()), "");
}

TEST(LevelLoops, WithLoopsOnTheBossStartsLoopTwoWithScoreLivesAndHealthKept) {
    loopRig loops;
    levelScreen& level = loops.level();
    ASSERT_TRUE(loops.rig.start());
    ASSERT_TRUE(loops.callTheBoss());
    level.setLives(2);
    level.setScore(12345, 40, 10);
    level.shipToSetUp().m_health = 70;
    const sf::Vector2f shipAt = level.ship().getPosition();

    ASSERT_TRUE(loops.beatTheBoss());
    EXPECT_EQ(levelScreen::result, kResultRunning);
    EXPECT_EQ(level.loop().number(), 2);
    EXPECT_EQ(level.waveNumber(), 1);
    // The last hit's points are loop 1's; everything else is as it stood.
    EXPECT_EQ(level.score().score(), 12345 + 100);
    EXPECT_EQ(level.score().lives(), 2);
    EXPECT_EQ(level.hud().lifeIcons().size(), 2u);
    EXPECT_EQ(level.ship().m_health, 70);
    EXPECT_EQ(level.ship().getPosition(), shipAt);
    // The first wave again, harder, behind the loop's own caption.
    EXPECT_EQ(level.formation().m_enemies.size(), 40u);
    EXPECT_TRUE(level.formation().m_ready);
    EXPECT_EQ(level.formation().m_firePause, sf::milliseconds(600));
    EXPECT_FLOAT_EQ(level.formation().m_shotPace, 1.3f);
    EXPECT_EQ(level.clocks().wave(), kLoopCaptionAt);
    EXPECT_EQ(level.captions().wave().m_label.getString().toAnsiString(), "Loop 2");
    EXPECT_EQ(level.reportedState(), "level loop 2 wave 1 introduction");
    EXPECT_EQ(level.loop().hudText().getString().toAnsiString(), "Loop 2");
    // The boss waits above the window for the loop's end, stronger and calm.
    const killer& boss = level.boss().boss();
    EXPECT_FALSE(level.boss().active());
    EXPECT_EQ(boss.m_health, 150);
    EXPECT_EQ(boss.m_fullHealth, 150);
    EXPECT_EQ(boss.m_volleyPercent, 125);
    EXPECT_EQ(boss.m_state, 0);
    EXPECT_TRUE(boss.m_shots.empty() && boss.m_missiles.empty());
    EXPECT_LT(boss.part(killer::helmet).getPosition().y, 0.f);

    // "Ready..." two seconds on, the fight four after that, and keys are taken again.
    ASSERT_TRUE(loops.rig.play(121));
    EXPECT_EQ(level.captions().wave().m_label.getString().toAnsiString(), "Ready...");
    ASSERT_TRUE(loops.rig.play(240));
    EXPECT_EQ(level.reportedState(), "level loop 2 wave 1 fight");
    ASSERT_TRUE(loops.rig.press(sf::Keyboard::Left));
    EXPECT_TRUE(level.input().left());
}

// Loop 2's hits, bonuses and boss hits are worth twice loop 1's; its introductions start on
// "Ready...", the boss already in view where a whole slide leaves him.
TEST(LevelLoops, ALaterLoopPaysItsNumberTimesOverAndOpensEachIntroductionOnReady) {
    loopRig first(loopMode::off);
    ASSERT_TRUE(first.rig.start());
    ASSERT_TRUE(first.callTheBoss());
    const sf::Vector2f slidIn = first.level().boss().boss().m_eyes.getPosition();

    loopRig loops;
    levelScreen& level = loops.level();
    level.startAt(1, 1, 2);
    ASSERT_TRUE(loops.rig.start());
    EXPECT_EQ(level.loop().number(), 2);
    ASSERT_TRUE(loops.rig.play(1));
    EXPECT_EQ(level.captions().wave().m_label.getString().toAnsiString(), "Loop 2");
    loops.fightNow();
    // An Agravu takes a landing and is destroyed by the next: 2 x 10.
    for (int landing = 0; landing < 2; ++landing) {
        loops.aimAt(10);
        ASSERT_TRUE(loops.rig.play(1));
    }
    EXPECT_EQ(level.score().score(), 20);
    // A Gluorn, which takes three landings: 2 x 50.
    for (int landing = 0; landing < 3; ++landing) {
        loops.aimAt(30);
        ASSERT_TRUE(loops.rig.play(1));
    }
    EXPECT_EQ(level.score().score(), 120);

    // The wave's end: the time multiplier as ever, the bonuses twice over.
    level.setScore(1000, 19, 1);
    level.setFightTime(sf::seconds(10.f));
    loops.rig.press(sf::Keyboard::Delete);
    ASSERT_TRUE(loops.rig.play(1));
    EXPECT_EQ(level.tally().timeMultiplier(), 3);
    EXPECT_EQ(level.tally().survivalBonus(), 2 * 10000);
    EXPECT_EQ(level.tally().accuracyBonus(), 2 * 10000);
    EXPECT_EQ(level.score().score(), 3000 + 40000);
    const std::vector<const sf::Text*> shown = level.tally().visible(level.waveNumber(), level.clocks().tally());
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(level.waveNumber(), 2);
    EXPECT_EQ(level.clocks().wave(), kLoopIntroductionAt);
    EXPECT_EQ(level.captions().wave().m_label.getString().toAnsiString(), "Ready...");
    ASSERT_TRUE(loops.rig.play(1));
    EXPECT_EQ(level.tally().loopBonusText().getString().toAnsiString(), "Loop 2 Bonus X 2");

    // The boss: his introduction from "Ready...", in view at once, and 2 x 100 a hit.
    loops.fightNow();
    ASSERT_TRUE(loops.rig.press(sf::Keyboard::B));
    ASSERT_TRUE(loops.rig.play(1));
    EXPECT_TRUE(level.boss().active());
    EXPECT_GT(level.clocks().boss(), kReadyAt);
    EXPECT_LT(level.clocks().boss(), kReadyAt + sf::seconds(0.1f));
    EXPECT_EQ(level.captions().boss().m_label.getString().toAnsiString(), "Ready...");
    EXPECT_EQ(level.reportedState(), "level loop 2 boss introduction");
    const sf::Vector2f eyes = level.boss().boss().m_eyes.getPosition();
    EXPECT_NEAR(eyes.x, slidIn.x, 0.01f);
    EXPECT_NEAR(eyes.y, slidIn.y, 0.01f);
    loops.fightNow();
    const int before = level.score().score();
    loops.aimAtTheEyes();
    ASSERT_TRUE(loops.rig.play(1));
    EXPECT_EQ(level.score().score(), before + 200);
    EXPECT_EQ(level.boss().boss().m_health, 148);
    // His bar keeps the length of his full health.
    level.refreshHud();
    EXPECT_FLOAT_EQ(level.hud().bossBar().getSize().x, static_cast<float>(148 * 100 / 150));
}

// Loop 3: every enemy destroyed leaves one shot, from its middle towards where the ship was; a
// damaged survivor leaves none, and neither does an enemy of loop 2.
TEST(LevelLoops, InLoopThreeEachDestroyedEnemyLeavesOneShotFallingWhereTheShipWas) {
    for (const int loop : {2, 3}) {
        SCOPED_TRACE("loop " + std::to_string(loop));
        loopRig loops;
        levelScreen& level = loops.level();
        level.startAt(1, 0, loop);
        ASSERT_TRUE(loops.rig.start());
        loops.fightNow();
        // The formation holds its own fire, so only the shot left behind can find the ship.
        level.formationToSetUp().setPace(sf::seconds(1000.f), level.formation().m_shotPace);
        const std::list<enemyWave::partingShot>& left = level.formation().m_partingShots;

        loops.aimAt(30);  // a Gluorn, damaged
        ASSERT_TRUE(loops.rig.play(1));
        EXPECT_TRUE(left.empty());

        loops.aimAt(10);
        ASSERT_TRUE(loops.rig.play(1));
        EXPECT_TRUE(left.empty());  // the Agravu is damaged too
        enemy& agravu = *std::next(level.formationToSetUp().m_enemies.begin(), 10);
        const sf::Vector2f middle = agravu.getPosition() + 0.5f * agravu.getSize();
        const sf::Vector2f ship = level.ship().getPosition() + 0.5f * level.ship().getSize();
        loops.aimAt(10);
        ASSERT_TRUE(loops.rig.play(1));
        EXPECT_EQ(level.formation().m_enemies.size(), 39u);
        if (loop == 2) {
            EXPECT_TRUE(left.empty());
            continue;
        }
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left.front().from, middle);
        EXPECT_EQ(left.front().shot.m_kind, 8);  // an Agravu's fire shot
        EXPECT_FLOAT_EQ(left.front().shot.m_pace, 1.5f);
        const sf::Vector2f way = ship - middle;
        const sf::Vector2f heading = way / std::sqrt(way.x * way.x + way.y * way.y);
        EXPECT_NEAR(left.front().shot.m_heading.x, heading.x, 1e-5f);
        EXPECT_NEAR(left.front().shot.m_heading.y, heading.y, 1e-5f);

        // The ship stays: the shot finds it, for a fire shot's damage.
        const int health = level.ship().m_health;
        for (int step = 0; step < 120 && !left.empty(); ++step) ASSERT_TRUE(loops.rig.play(1));
        EXPECT_TRUE(left.empty());
        EXPECT_EQ(level.ship().m_health, health - 10);
    }
}

// The practice key F wins a loop: the next begins at the next step, or, the fight paused, once
// it resumes (its clocks stand still until then); in the last loop it wins the run.
TEST(LevelLoops, ThePracticeKeyWinsALoopAndTheNextBeginsOnceTheFightGoesOn) {
    loopRig loops;
    levelScreen& level = loops.level();
    ASSERT_TRUE(loops.rig.start());
    loops.fightNow();
    ASSERT_TRUE(loops.rig.press(sf::Keyboard::F));
    ASSERT_TRUE(loops.rig.play(1));
    EXPECT_EQ(level.loop().number(), 2);
    EXPECT_TRUE(level.outcome().practice);

    loops.fightNow();
    ASSERT_TRUE(loops.rig.press(sf::Keyboard::P));
    ASSERT_TRUE(loops.rig.press(sf::Keyboard::F));
    const sf::Time fightTime = level.clocks().fightTime();
    ASSERT_TRUE(loops.rig.play(30));
    EXPECT_EQ(level.loop().number(), 2);
    EXPECT_EQ(level.clocks().fightTime(), fightTime);
    ASSERT_TRUE(loops.rig.press(sf::Keyboard::P));
    ASSERT_TRUE(loops.rig.play(1));
    EXPECT_EQ(level.loop().number(), 3);
    EXPECT_EQ(level.waveNumber(), 1);

    loops.fightNow();
    EXPECT_FALSE(loops.rig.press(sf::Keyboard::F));
    EXPECT_EQ(levelScreen::result, kLevelWon);
    EXPECT_EQ(loopsBeatenCaption(level.outcome()), "Loops 1 to 3 Beaten!!!");
}

TEST(LevelLoops, BeatingLoopThreesBossIsTheVictoryAndLosingInALoopTheDefeat) {
    {
        loopRig loops;
        levelScreen& level = loops.level();
        level.startAt(kBossWave, 0, 3);
        ASSERT_TRUE(loops.rig.start());
        ASSERT_TRUE(loops.rig.play(61));
        loops.fightNow();
        EXPECT_EQ(level.boss().boss().m_health, 200);
        EXPECT_FALSE(loops.beatTheBoss());
        EXPECT_EQ(levelScreen::result, kLevelWon);
        EXPECT_EQ(level.outcome().loop, 3);
        EXPECT_EQ(level.outcome().firstLoop, 3);
        EXPECT_EQ(level.score().score(), 300);
    }
    {
        loopRig loops;
        levelScreen& level = loops.level();
        level.startAt(2, 3, 2);
        ASSERT_TRUE(loops.rig.start());
        loops.fightNow();
        level.setLives(0);
        EXPECT_FALSE(loops.rig.press(sf::Keyboard::K));
        EXPECT_EQ(levelScreen::result, kLevelLost);
        EXPECT_EQ(level.outcome().loop, 2);
        EXPECT_EQ(level.outcome().wave, 2);
    }
}

}  // namespace
}  // namespace korvane::testing
