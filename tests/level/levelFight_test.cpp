// The fights: points for hits, damage and lost lives, the wave end with its bonuses, and the
// boss fight to victory. Shots are placed where they land in the next step.

#include "level/levelRig.hpp"
#include "objects/objectFixtures.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace korvane::testing {
namespace {

// Shots fly 400 px/s; the player's twice per fight step.
const float kShotMove = 400.f * kTimePerFrame.asSeconds();

// The landings needed are one more than the hit points: Agravu with one point takes 2, Gluorn with
// two takes 3. Rows hold ten, so index 25 lies in row 2.
struct kill {
    const char* name;
    int index;  // in the formation: row 1 is Agravu (one hit point), row 3 Gluorn (two)
    int landings;
    int points;
};

class WaveHits : public ::testing::TestWithParam<kill> {};

TEST_P(WaveHits, ScoreByTheKindDestroyedAndCountHitSteps) {
    const kill& k = GetParam();
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    levelScreen& level = *rig.level;
    for (int landing = 1; landing <= k.landings; ++landing) {
        // Looked up again for each landing, so that the shot is placed by where the enemy stands
        // now. The index keeps meaning the same enemy because none is destroyed before the last
        // landing.
        const enemy& target = *std::next(level.formation().m_enemies.begin(), k.index);
        // Two shot moves up from here leave the shot inside the target's box.
        const sf::Vector2f at = target.getPosition() + sf::Vector2f(10.f, 2.f * kShotMove + 3.f);
        // At 60 steps a second a move is about 6.67 px, so the shot starts about 16.3 px below the
        // enemy's position and ends the step 3 px below it.
        level.shipToSetUp().m_shots.emplace_back(0, at, 1.f);
        ASSERT_TRUE(rig.play(1));
        EXPECT_EQ(level.score().hitSteps(), landing);
        EXPECT_EQ(level.score().score(), landing < k.landings ? 0 : k.points) << "landing " << landing;
    }
    EXPECT_EQ(level.formation().m_enemies.size(), 39u);
    EXPECT_EQ(level.score().missSteps(), 0);
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.score().missSteps(), 1);  // a step without a landing, even with no shot in flight
}

INSTANTIATE_TEST_SUITE_P(Kinds, WaveHits,
                         ::testing::Values(kill{"Agravu", 10, 2, 10}, kill{"Delsiriak", 25, 2, 10},
                                           kill{"Gluorn", 30, 3, 50}, kill{"Rhiians", 0, 3, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

// When goesOn is false the test returns before it reads healthAfter and livesAfter, so their
// values in such a case do not matter.
struct enemyShot {
    const char* name;
    int shotKind;
    int health;
    int lives;
    bool goesOn;
    int healthAfter;
    int livesAfter;
};

class EnemyShots : public ::testing::TestWithParam<enemyShot> {};

TEST_P(EnemyShots, CostHealthThenALifeThenTheLevel) {
    const enemyShot& c = GetParam();
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    levelScreen& level = *rig.level;
    level.setLives(c.lives);
    level.shipToSetUp().m_health = c.health;
    const sf::Vector2f ship = level.ship().getPosition();
    level.formationToSetUp().m_shots.emplace_back(c.shotKind, ship + sf::Vector2f(10.f, 5.f), 1.f);

    // play returns false once the level has ended. The static result tells how: 3 here for a lost
    // level, 1 while it goes on, and 4 in the boss tests for a victory.
    EXPECT_EQ(rig.play(1), c.goesOn);
    if (!c.goesOn) {
        EXPECT_EQ(levelScreen::result, 3);
        return;
    }
    EXPECT_EQ(levelScreen::result, 1);
    EXPECT_EQ(level.ship().m_health, c.healthAfter);
    EXPECT_EQ(level.score().lives(), c.livesAfter);
    EXPECT_EQ(level.hud().lifeIcons().size(), static_cast<std::size_t>(c.livesAfter));
    // The bar is yellow in the step of the hit and green again after one step without a hit, so
    // the colour has to be read before the next play.
    EXPECT_EQ(level.hud().lifeBar().getFillColor(), sf::Color(255, 255, 0, 200));
    EXPECT_TRUE(level.formation().m_shots.empty());
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.hud().lifeBar().getFillColor(), sf::Color(0, 255, 0, 200));
}

// A hit may take health below zero without costing a life: 5 less 10 leaves -5. The next hit on a
// ship at zero or less takes a life and adds 100 to its health instead of doing damage, so -10
// becomes 90, and 0 becomes 100 even under a laser.
INSTANTIATE_TEST_SUITE_P(Hits, EnemyShots,
                         ::testing::Values(enemyShot{"SlimeCostsTen", 7, 100, 3, true, 90, 3},
                                           enemyShot{"FireCostsTen", 8, 5, 0, true, -5, 0},
                                           enemyShot{"LaserCostsTwenty", 9, 50, 3, true, 30, 3},
                                           enemyShot{"SpiralCostsTwenty", 6, 100, 1, true, 80, 1},
                                           enemyShot{"SpentShipLosesALife", 7, -10, 3, true, 90, 2},
                                           enemyShot{"SpentShipLosesTheLastSpare", 9, 0, 1, true, 100, 0},
                                           enemyShot{"SpentShipWithoutLivesLoses", 8, 0, 0, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct waveEndCase {
    const char* name;
    int wave;
    float fightSeconds;
    int lives;  // of 3
    int hits;
    int misses;
    int multiplier;
    int survival;
    int accuracy;
};

class WaveEnd : public ::testing::TestWithParam<waveEndCase> {};

TEST_P(WaveEnd, MultipliesTheWholeScoreAddsTheBonusesAndBringsTheNextWave) {
    const waveEndCase& c = GetParam();
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    levelScreen& level = *rig.level;
    level.setWaveNumber(c.wave);
    level.setFightTime(sf::seconds(c.fightSeconds));
    level.setLives(c.lives);
    level.setScore(1000, c.hits, c.misses);
    // Puts the tally's clock far enough on that the single step below both works out the bonuses
    // and brings the next wave.
    level.setTallyTime(sf::seconds(20.f));

    rig.press(sf::Keyboard::Delete);
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.tally().timeMultiplier(), c.multiplier);
    EXPECT_EQ(level.tally().survivalBonus(), c.survival);
    EXPECT_EQ(level.tally().accuracyBonus(), c.accuracy);
    // The multiplier applies to the score before the bonuses are added: OneLifeLost gives 1000 * 2
    // + 2000 + 1000 = 5000, not 8000.
    EXPECT_EQ(level.score().score(), 1000 * c.multiplier + c.survival + c.accuracy);
    EXPECT_EQ(level.waveNumber(), c.wave + 1);
    EXPECT_EQ(level.clocks().wave(), sf::Time::Zero);
    EXPECT_EQ(level.clocks().fightTime(), sf::Time::Zero);
    EXPECT_EQ(level.clocks().tally(), sf::Time::Zero);
    // A fresh formation, or none when the boss comes next.
    const bool another = c.wave < 3;
    EXPECT_EQ(level.formation().m_ready, another);
    EXPECT_EQ(level.formation().m_enemies.size(), another ? 40u : 0u);

    // The next intro takes no keys.
    rig.press(sf::Keyboard::Left);
    EXPECT_FALSE(level.input().left());
}

INSTANTIATE_TEST_SUITE_P(Waves, WaveEnd,
                         ::testing::Values(waveEndCase{"FastFlawless", 1, 10.f, 3, 19, 1, 3, 10000, 10000},
                                           waveEndCase{"OneLifeLost", 2, 45.f, 2, 3, 1, 2, 2000, 1000},
                                           waveEndCase{"SlowCostly", 3, 90.f, 1, 1, 1, 1, 0, 0},
                                           waveEndCase{"JustUnderThirty", 1, 29.98f, 3, 9, 1, 3, 10000, 5000},
                                           waveEndCase{"JustOverThirty", 2, 29.99f, 2, 0, 0, 2, 2000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Brings each boss test to the start of the fight, with the boss in place and his introduction
// over. A failed ASSERT in SetUp keeps the test's body from running.
class BossFight : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.start());
        rig.skipIntros();
        rig.press(sf::Keyboard::B);
        ASSERT_TRUE(rig.play(1));   // the boss phase begins: its intro clock starts
        ASSERT_TRUE(rig.play(60));  // the boss slides in
        // Moves only the boss's clock, past the end of his introduction; the wave's clock is
        // handed back unchanged.
        level.setIntroClocks(level.clocks().wave(), sf::seconds(10.5f));
    }

    // A player's shot that enters the eyes in the next step.
    void aimAtTheEyes() {
        const sf::FloatRect eyes = level.boss().boss().m_eyes.getGlobalBounds();
        // Starts two shot moves below the middle of the eyes, as the player's shots move twice in
        // a fight step. The bounds are read at each call, so the aim follows the boss.
        level.shipToSetUp().m_shots.emplace_back(
            0, sf::Vector2f(eyes.left + 0.5f * eyes.width, eyes.top + 0.5f * eyes.height + 2.f * kShotMove), 1.f);
    }

    levelRig rig;
    // Bound to the rig's level before SetUp calls start, and declared after rig because members
    // are initialised in the order of their declaration.
    levelScreen& level = *rig.level;
};

TEST_F(BossFight, FiftyHitsInTheEyesBeatTheBoss) {
    int hits = 0;
    // The limit of 60 ends the loop should the boss not fall. The count goes up before the step,
    // so the winning shot is included; the bar's colour is not checked in that last step.
    while (hits < 60) {
        aimAtTheEyes();
        ++hits;
        if (!rig.play(1)) break;
        EXPECT_EQ(level.hud().bossBar().getFillColor(), sf::Color(255, 155, 0, 200));
    }
    EXPECT_EQ(hits, 50);
    EXPECT_EQ(levelScreen::result, 4);
    EXPECT_EQ(level.waveNumber(), 5);
    EXPECT_EQ(level.score().score(), 5000);
    EXPECT_EQ(level.score().hitSteps(), 50);
}

TEST_F(BossFight, AStepWithoutALandingIsAMissAndTurnsTheBarRed) {
    ASSERT_TRUE(rig.play(1));
    // Exactly one, although SetUp played 61 steps: the steps of the introduction count neither as
    // hits nor as misses.
    EXPECT_EQ(level.score().missSteps(), 1);
    EXPECT_EQ(level.hud().bossBar().getFillColor(), sf::Color(200, 0, 0, 200));
    EXPECT_EQ(level.score().score(), 0);
}

struct finalHit {
    const char* name;
    int bossHealth;
    int shipHealth;
    bool taunting;
    bool wins;
};

class BossVictory : public BossFight, public ::testing::WithParamInterface<finalHit> {};

// Each case lands one shot in the eyes and changes one condition of victory. The hit is counted in
// all of them, so a case without a win is not merely a shot gone wide.
TEST_P(BossVictory, NeedsTheBossDownTheShipAliveAndTheTauntOver) {
    const finalHit& c = GetParam();
    level.bossToSetUp().m_health = c.bossHealth;
    level.shipToSetUp().m_health = c.shipHealth;
    sf::SoundBuffer taunt;
    // Two seconds of silence outlast the one step played, so the voice is still playing when
    // victory is decided.
    loadSilence(taunt, 2.f);
    if (c.taunting) {
        level.bossToSetUp().m_voice.setBuffer(taunt);
        level.bossToSetUp().m_voice.play();
    }
    aimAtTheEyes();
    EXPECT_EQ(rig.play(1), !c.wins);
    EXPECT_EQ(level.score().hitSteps(), 1);
    EXPECT_EQ(level.waveNumber(), c.wins ? 5 : 4);
    EXPECT_EQ(levelScreen::result, c.wins ? 4 : 1);
    // The buffer is local to the test while the voice belongs to the fixture's boss, so the voice
    // is stopped before its buffer goes.
    level.bossToSetUp().m_voice.stop();
}

// One hit brings the boss down from 2 but not from 4. A ship with 1 health left still wins; one at
// 0 does not.
INSTANTIATE_TEST_SUITE_P(LastHit, BossVictory,
                         ::testing::Values(finalHit{"Wins", 2, 100, false, true},
                                           finalHit{"AlreadyDownWins", -6, 1, false, true},
                                           finalHit{"HealthLeft", 4, 100, false, false},
                                           finalHit{"ShipSpent", 2, 0, false, false},
                                           finalHit{"Taunting", 2, 100, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct bossStrike {
    const char* name;
    bool missile;
    int health;
    int lives;
    int healthAfter;
    int livesAfter;
};

class BossStrikes : public BossFight, public ::testing::WithParamInterface<bossStrike> {};

TEST_P(BossStrikes, ShotsCostTenMissilesThirty) {
    const bossStrike& c = GetParam();
    level.shipToSetUp().m_health = c.health;
    level.setLives(c.lives);
    const sf::Vector2f at = level.ship().getPosition() + sf::Vector2f(10.f, 5.f);
    if (c.missile) {
        level.bossToSetUp().m_missiles.emplace_back(10, at, 1.f);
    } else {
        level.bossToSetUp().m_shots.emplace_back(8, at, 1.f);
    }
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.ship().m_health, c.healthAfter);
    EXPECT_EQ(level.score().lives(), c.livesAfter);
    EXPECT_EQ(level.hud().lifeBar().getFillColor(), sf::Color(255, 255, 0, 200));
}

// The spent ship follows the same rule as in the waves: the missile takes a life and 100 is added
// to -20, which gives 80, with no 30 taken off.
INSTANTIATE_TEST_SUITE_P(Hits, BossStrikes,
                         ::testing::Values(bossStrike{"Shot", false, 100, 3, 90, 3},
                                           bossStrike{"Missile", true, 100, 3, 70, 3},
                                           bossStrike{"MissileOnASpentShip", true, -20, 2, 80, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossFight, TheBossIsFoughtOnlyAfterItsIntroAndNotWhilePaused) {
    // Half a second of steps from here reaches about 5.5 s, still inside the introduction, so
    // nothing may be counted.
    level.setIntroClocks(level.clocks().wave(), sf::seconds(5.f));
    ASSERT_TRUE(rig.play(30));
    EXPECT_EQ(level.score().hitSteps() + level.score().missSteps(), 0);
    EXPECT_TRUE(level.boss().boss().m_particles.empty());

    // The clock is now past the introduction, which leaves the pause as the one thing holding the
    // fight back.
    level.setIntroClocks(level.clocks().wave(), sf::seconds(10.5f));
    level.setPaused(true);
    ASSERT_TRUE(rig.play(30));
    EXPECT_EQ(level.score().hitSteps() + level.score().missSteps(), 0);

    level.setPaused(false);
    ASSERT_TRUE(rig.play(30));
    // No shot is placed, so each of the 30 steps is a miss, and each adds one particle to the
    // boss.
    EXPECT_EQ(level.score().missSteps(), 30);
    EXPECT_EQ(level.boss().boss().m_particles.size(), 30u);
}

}  // namespace
}  // namespace korvane::testing
