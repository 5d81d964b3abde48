/*
 * Drives an enemy formation through its life: spawning, swaying, firing, hitting the ship and
 * clearing. Spawning fills the list of enemies, firing picks one of them and adds to the list of
 * shots, and the hit test takes shots out and returns a code for the hit. The tests read and set
 * those lists and timers directly to reach a state without playing up to it. The random engine is
 * passed in by the caller, so a test can predict the shooter.
 */
#include "objects/enemyWave.hpp"

#include "base/frameLoop.hpp"
#include "objects/objectFixtures.hpp"
#include "objects/player.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <random>

namespace korvane {
namespace {

using testing::scopedRunFolder;

// A wave in a folder without pictures, its "Could not load" lines swallowed.
class EnemyWave : public ::testing::Test {
protected:
    // The capture spans the whole test body. GoogleTest allows one capture of standard error at a
    // time, so a test of this fixture must not start another.
    void SetUp() override { ::testing::internal::CaptureStderr(); }
    void TearDown() override { ::testing::internal::GetCapturedStderr(); }

    // Declared before the wave, so the folder is there when the wave is built and outlives it.
    scopedRunFolder folder;
    enemyWave wave;
    // A fixed seed keeps the draws the same from run to run.
    std::mt19937 random{5489u};
};

TEST_F(EnemyWave, SpawnLaysOutFourUnevenRowsOfKinds) {
    wave.spawn(testing::testWindow(), 4, 10, 1.f);
    ASSERT_EQ(wave.m_enemies.size(), 40u);
    EXPECT_TRUE(wave.m_ready);
    EXPECT_EQ(wave.m_enemies.front().getPosition(), sf::Vector2f(50.f, 25.f));
    EXPECT_EQ(wave.m_enemies.back().getPosition().x, 500.f);
    EXPECT_NEAR(wave.m_enemies.back().getPosition().y, 158.333f, 1e-3f);
    // The kinds do not follow their numbers from top to bottom, and the gaps between rows are 50,
    // 35 and 48.333, so neither can be computed from the row index.
    const int expectedKinds[] = {3, 1, 0, 2};
    const float expectedY[] = {25.f, 75.f, 110.f, 158.333f};
    // The enemies are stored row by row, left to right. The last of ten columns is therefore at 50
    // + 50 x 9 = 500.
    auto it = wave.m_enemies.begin();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10; ++column, ++it) {
            EXPECT_EQ(it->m_kind, expectedKinds[row]);
            EXPECT_NEAR(it->getPosition().y, expectedY[row], 1e-3f);
            EXPECT_FLOAT_EQ(it->getPosition().x, 50.f + 50.f * static_cast<float>(column));
        }
    }
}

TEST_F(EnemyWave, SpawnScalesSpacingAndBuildsNoRowsBeyondTheFourth) {
    // Six rows are asked for and four are built, giving 4 x 2 = 8 ships. Scale 2 doubles the top
    // margin to 50 and the column step to 100, while the left margin stays 50.
    wave.spawn(testing::testWindow(), 6, 2, 2.f);
    ASSERT_EQ(wave.m_enemies.size(), 8u);
    EXPECT_EQ(wave.m_enemies.front().getPosition(), sf::Vector2f(50.f, 50.f));
    EXPECT_EQ(std::next(wave.m_enemies.begin())->getPosition(), sf::Vector2f(150.f, 50.f));
    EXPECT_EQ(wave.m_enemies.front().getScale(), sf::Vector2f(2.f, 2.f));

    // No columns means no ships, yet the wave still counts as ready.
    enemyWave empty;
    empty.spawn(testing::testWindow(), 4, 0, 1.f);
    EXPECT_TRUE(empty.m_enemies.empty());
    EXPECT_TRUE(empty.m_ready);
}

TEST_F(EnemyWave, SwayPausesOneStepAtFiveSecondsThenTurnsBack) {
    wave.spawn(testing::testWindow(), 1, 1, 2.f);
    const enemy& ship = wave.m_enemies.front();
    sf::Vector2f before = ship.getPosition();
    wave.update(kTimePerFrame, 2.f);
    const sf::Vector2f first = ship.getPosition() - before;
    EXPECT_GT(first.x, 9.f);  // nearly 5 × scale to the right at the start
    EXPECT_GT(first.y, 0.f);  // and drifting down
    // With the call above this makes 300 steps of 16,666 us, or 4.9998 s, just short of the turn.
    // The next step is the first to pass 5 s.
    for (int step = 2; step <= 300; ++step) wave.update(kTimePerFrame, 2.f);
    before = ship.getPosition();
    wave.update(kTimePerFrame, 2.f);  // the timer passes 5 s
    EXPECT_EQ(ship.getPosition(), before);
    wave.update(kTimePerFrame, 2.f);  // reset and reversed: 5 × scale left, no vertical move
    EXPECT_EQ(wave.m_sway.sign(), -1);
    // The start position was read before the pausing step, which moved nothing, so the difference
    // is the reversed step alone: 5 x 2 px to the left.
    EXPECT_FLOAT_EQ(ship.getPosition().x - before.x, -10.f);
    EXPECT_FLOAT_EQ(ship.getPosition().y, before.y);
}

TEST_F(EnemyWave, FiresOneShotAtATimeOnceASecondHasPassed) {
    wave.spawn(testing::testWindow(), 1, 3, 1.f);
    wave.fire(sf::seconds(0.5f), 1.f, random);
    wave.fire(sf::seconds(0.5f), 1.f, random);
    EXPECT_TRUE(wave.m_shots.empty());  // exactly 1 s is not more than 1 s
    wave.fire(kTimePerFrame, 1.f, random);
    ASSERT_EQ(wave.m_shots.size(), 1u);
    // About ten seconds go by with the shot in flight and no second one appears.
    for (int step = 0; step < 600; ++step) wave.fire(kTimePerFrame, 1.f, random);
    EXPECT_EQ(wave.m_shots.size(), 1u);
    wave.m_shots.clear();
    // One step is enough here: the wait does not start over when the old shot disappears.
    wave.fire(kTimePerFrame, 1.f, random);
    EXPECT_EQ(wave.m_shots.size(), 1u);
}

TEST_F(EnemyWave, FiringWithAnEmptyFormationDoesNothing) {
    wave.fire(sf::seconds(5.f), 1.f, random);
    EXPECT_TRUE(wave.m_shots.empty());
    // Time is not counted without ships, so a later formation does not start with a shot already
    // due.
    EXPECT_EQ(wave.m_fireTime, sf::Time::Zero);
}

TEST_F(EnemyWave, TheShooterIsDrawnFromTheEngineAndFiresItsKindsShotFromItsMiddle) {
    wave.spawn(testing::testWindow(), 4, 1, 2.f);
    // Rows: Rhiians, Agravu, Delsiriak, Gluorn; their shots and unscaled half sizes.
    const int shotOf[] = {6, 8, 7, 9};
    const sf::Vector2f halfSize[] = {{22.5f, 22.5f}, {11.5f, 11.5f}, {10.5f, 12.f}, {18.5f, 17.5f}};
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        // A second engine with the same seed foretells the shooter: one raw draw modulo the four
        // ships. Another draw inside fire, or a standard distribution in place of the remainder,
        // would break this match.
        const auto expected = static_cast<std::size_t>(std::mt19937(seed)() % 4u);
        // A shot still in flight would block the next one, so each seed starts with an empty list;
        // 2 s is past the one-second wait.
        wave.m_shots.clear();
        wave.fire(sf::seconds(2.f), 2.f, random);
        ASSERT_EQ(wave.m_shots.size(), 1u);
        const enemy& shooter = *std::next(wave.m_enemies.begin(), static_cast<std::ptrdiff_t>(expected));
        EXPECT_EQ(wave.m_shots.front().m_kind, shotOf[expected]);
        EXPECT_EQ(wave.m_shots.front().getPosition(), shooter.getPosition() + halfSize[expected]);
        EXPECT_EQ(wave.m_shots.front().getScale(), sf::Vector2f(2.f, 2.f));
    }
}

struct shotCase {
    int kind;
    sf::Vector2f at;
    int code;  // 0: no hit
    bool shotRemains;
};

class EnemyWaveShots : public EnemyWave, public ::testing::WithParamInterface<shotCase> {};

// The warrior (46 x 46) at (300, 450), box scaled by 2: x 300..392, y 450..542, inclusive.
// The window is 600 high.
TEST_P(EnemyWaveShots, HitsTheShipInsideItsBoxAndDropsShotsBelowTheWindow) {
    player ship(0, 1.f);
    ship.setPosition(300.f, 450.f);
    testing::explosionKit kit;
    wave.m_shots.emplace_back(GetParam().kind, GetParam().at, 1.f);
    // The ship is built at scale 1 while the box scale is passed separately as 2, so the right
    // edge is 300 + 46 x 2 = 392.
    const int code = wave.hitPlayer(testing::testWindow(), ship, 2.f, kit.explosion, kit.sound, kit.explosionBuffer,
                                    kit.animator, kit.id);
    EXPECT_EQ(code, GetParam().code);
    EXPECT_EQ(wave.m_shots.size(), GetParam().shotRemains ? 1u : 0u);
    // A hit also moves the explosion to the shot's position, gives the sound its buffer and starts
    // the animation.
    if (GetParam().code != 0) {
        EXPECT_EQ(kit.explosion.getPosition(), GetParam().at);
        EXPECT_EQ(kit.sound.getBuffer(), &kit.explosionBuffer);
        EXPECT_TRUE(kit.animator.isPlayingAnimation());
    }
}

// The code follows the shot's kind: 7 gives 1, 8 gives 2, 9 gives 3 and 6 gives 4. A miss stays in
// the list down to y 600 inclusive and is dropped at 600.1, still with code 0.
INSTANTIATE_TEST_SUITE_P(Ship, EnemyWaveShots,
                         ::testing::Values(shotCase{7, {300.f, 450.f}, 1, false}, shotCase{8, {392.f, 542.f}, 2, false},
                                           shotCase{9, {350.f, 500.f}, 3, false}, shotCase{6, {300.f, 542.f}, 4, false},
                                           shotCase{7, {299.9f, 500.f}, 0, true}, shotCase{7, {350.f, 542.1f}, 0, true},
                                           shotCase{7, {350.f, 600.f}, 0, true},
                                           shotCase{7, {350.f, 600.1f}, 0, false}));

TEST_F(EnemyWave, NoShotNoHit) {
    player ship(0, 1.f);
    testing::explosionKit kit;
    EXPECT_EQ(wave.hitPlayer(testing::testWindow(), ship, 1.f, kit.explosion, kit.sound, kit.explosionBuffer,
                             kit.animator, kit.id),
              0);
}

TEST_F(EnemyWave, ClearKeepsDirectionTimesAndReadiness) {
    wave.spawn(testing::testWindow(), 2, 2, 1.f);
    // A shot and an unusual sway state are set up first, so that a clear that left the shot or
    // reset the sway would show.
    wave.fire(sf::seconds(2.f), 1.f, random);
    wave.m_sway.set(sf::seconds(3.f), -1);
    wave.clear();
    EXPECT_TRUE(wave.m_enemies.empty());
    EXPECT_TRUE(wave.m_shots.empty());
    EXPECT_EQ(wave.m_sway.sign(), -1);
    EXPECT_EQ(wave.m_sway.time(), sf::seconds(3.f));
    EXPECT_TRUE(wave.m_ready);
}

}  // namespace
}  // namespace korvane
