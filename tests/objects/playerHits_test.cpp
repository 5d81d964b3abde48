// The ship's shots against a wave's enemies and against the boss's eyes.
#include "objects/killer.hpp"
#include "objects/player.hpp"

#include "base/frameLoop.hpp"
#include "objects/objectFixtures.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <list>

namespace korvane {
namespace {

using testing::scopedRunFolder;

// A ship, enemies and shots built in a folder without pictures, their lines swallowed.
class ShotsAgainstWave : public ::testing::Test {
protected:
    void SetUp() override { ::testing::internal::CaptureStderr(); }
    void TearDown() override { ::testing::internal::GetCapturedStderr(); }

    enemy& addEnemy(int kind, float x, float y) {
        enemy& added = enemies.emplace_back(kind, 1.f);
        added.setPosition(x, y);
        return added;
    }
    void addShot(float x, float y) { ship.m_shots.emplace_back(0, sf::Vector2f(x, y), 1.f); }
    int hit(float scale = 1.f) {
        return ship.hitEnemies(testing::testWindow(), enemies, kit.explosion, kit.sound, kit.explosionBuffer,
                               kit.hitBuffer, kit.animator, kit.id, scale);
    }

    scopedRunFolder folder;
    testing::explosionKit kit;
    player ship{0, 1.f};
    std::list<enemy> enemies;
};

struct edgeCase {
    float x;
    float y;
    bool lands;
};

class ShotsAgainstWaveEdges : public ShotsAgainstWave, public ::testing::WithParamInterface<edgeCase> {};

// A Gluorn (37 x 35) at (100, 200), boxes scaled by 2: x 100..174, y 200..270, all inclusive.
TEST_P(ShotsAgainstWaveEdges, BoxIncludesItsEdges) {
    addEnemy(2, 100.f, 200.f);
    addShot(GetParam().x, GetParam().y);
    EXPECT_EQ(hit(2.f), GetParam().lands ? 5 : 0);
    EXPECT_EQ(ship.m_shots.empty(), GetParam().lands);
    EXPECT_EQ(enemies.front().m_hitPoints, GetParam().lands ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Box, ShotsAgainstWaveEdges,
                         ::testing::Values(edgeCase{100.f, 200.f, true}, edgeCase{174.f, 270.f, true},
                                           edgeCase{99.9f, 230.f, false}, edgeCase{174.1f, 230.f, false},
                                           edgeCase{130.f, 199.9f, false}, edgeCase{130.f, 270.1f, false}));

TEST_F(ShotsAgainstWave, FreshHitOnlyDamagesAndTheNextLandingAfterAnUpdateDestroys) {
    const enemy& target = addEnemy(0, 100.f, 200.f);
    addShot(105.f, 205.f);
    EXPECT_EQ(hit(), 5);
    EXPECT_EQ(enemies.size(), 1u);
    EXPECT_EQ(kit.sound.getBuffer(), &kit.hitBuffer);
    EXPECT_FALSE(kit.animator.isPlayingAnimation());

    enemies.front().update(kTimePerFrame);
    EXPECT_EQ(target.getState(), 2);
    addShot(105.f, 205.f);
    EXPECT_EQ(hit(), 2);
    EXPECT_TRUE(enemies.empty());
    EXPECT_TRUE(ship.m_shots.empty());
    EXPECT_EQ(kit.explosion.getPosition(), sf::Vector2f(100.f, 200.f));
    EXPECT_EQ(kit.sound.getBuffer(), &kit.explosionBuffer);
    EXPECT_EQ(kit.animator.getPlayingAnimation(), "explode");
}

TEST_F(ShotsAgainstWave, TheLastLandingOfTheCallDecides) {
    struct destroyedCase {
        int first;
        int second;
        int code;
    };
    // Codes by kind: Delsiriak 2, Agravu 1, Gluorn 3, Rhiians 4.
    for (const destroyedCase& c :
         {destroyedCase{1, 0, 2}, destroyedCase{0, 1, 1}, destroyedCase{1, 2, 3}, destroyedCase{2, 3, 4}}) {
        enemies.clear();
        for (auto [kind, x] : {std::pair{c.first, 100.f}, std::pair{c.second, 300.f}}) {
            enemy& doomed = addEnemy(kind, x, 200.f);
            doomed.m_hitPoints = 0;
            doomed.update(kTimePerFrame);
            addShot(x + 1.f, 201.f);
        }
        EXPECT_EQ(hit(), c.code) << c.first << " then " << c.second;
        EXPECT_TRUE(enemies.empty());
    }
    // A destroyed enemy followed by a surviving one: the survivor's landing decides.
    addEnemy(1, 100.f, 200.f).m_hitPoints = 0;
    enemies.back().update(kTimePerFrame);
    addEnemy(2, 300.f, 200.f);
    addShot(101.f, 201.f);
    addShot(301.f, 201.f);
    EXPECT_EQ(hit(), 5);
    EXPECT_EQ(enemies.size(), 1u);
}

TEST_F(ShotsAgainstWave, ShotsLeftOverAfterADestructionGoOnToTheNextEnemies) {
    addEnemy(0, 100.f, 200.f).m_hitPoints = 0;
    enemies.back().update(kTimePerFrame);
    addEnemy(2, 100.f, 200.f);  // right under the first one
    addShot(101.f, 201.f);
    addShot(102.f, 202.f);
    addShot(103.f, 203.f);
    // The first shot removes the destroyed Delsiriak; the other two land on the Gluorn.
    EXPECT_EQ(hit(), 5);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies.front().m_hitPoints, 0);
    EXPECT_TRUE(ship.m_shots.empty());
}

TEST_F(ShotsAgainstWave, ShotsAboveTheTopAreDroppedAndNothingElseChanges) {
    addEnemy(3, 100.f, -40.f);
    addShot(110.f, -0.5f);  // would land, but has left the screen
    addShot(200.f, 0.f);
    EXPECT_EQ(hit(), 0);
    ASSERT_EQ(ship.m_shots.size(), 1u);
    EXPECT_EQ(ship.m_shots.front().getPosition().y, 0.f);
    ship.m_shots.clear();
    EXPECT_EQ(hit(), 0);
    EXPECT_EQ(enemies.size(), 1u);
    EXPECT_EQ(kit.sound.getBuffer(), nullptr);
}

// The boss without pictures: every part sits at the helmet's corner and the eyes are
// 70 x 20 there; moved down into view, the eyes span x 160..230 and y 200..220.
class ShotsAgainstBoss : public ::testing::Test {
protected:
    void SetUp() override {
        ::testing::internal::CaptureStderr();
        boss.setup(testing::testWindow(), 1.f);
        boss.moveParts(0.f, 300.f);
    }
    void TearDown() override { ::testing::internal::GetCapturedStderr(); }

    void addShot(float x, float y) { ship.m_shots.emplace_back(0, sf::Vector2f(x, y), 1.f); }
    bool hit() { return ship.hitBoss(boss, kit.explosion, kit.sound, kit.explosionBuffer, kit.animator, kit.id); }

    scopedRunFolder folder;
    testing::explosionKit kit;
    player ship{0, 1.f};
    killer boss;
};

class ShotsAgainstBossEdges : public ShotsAgainstBoss, public ::testing::WithParamInterface<edgeCase> {};

TEST_P(ShotsAgainstBossEdges, EyesExcludeTheirEdges) {
    ASSERT_EQ(boss.m_eyes.getPosition(), sf::Vector2f(160.f, 200.f));
    addShot(GetParam().x, GetParam().y);
    EXPECT_EQ(hit(), GetParam().lands);
    EXPECT_EQ(boss.m_health, GetParam().lands ? 98 : 100);
    EXPECT_EQ(ship.m_shots.empty(), GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(Eyes, ShotsAgainstBossEdges,
                         ::testing::Values(edgeCase{160.f, 210.f, false}, edgeCase{230.f, 210.f, false},
                                           edgeCase{200.f, 200.f, false}, edgeCase{200.f, 220.f, false},
                                           edgeCase{160.1f, 200.1f, true}, edgeCase{229.9f, 219.9f, true}));

TEST_F(ShotsAgainstBoss, OneLandingPerCallWithTheExplosionAtTheShot) {
    addShot(170.f, 210.f);
    addShot(180.f, 215.f);
    EXPECT_TRUE(hit());
    EXPECT_EQ(boss.m_health, 98);
    EXPECT_EQ(ship.m_shots.size(), 1u);
    EXPECT_EQ(kit.explosion.getPosition(), sf::Vector2f(170.f, 210.f));
    EXPECT_EQ(kit.sound.getBuffer(), &kit.explosionBuffer);
    EXPECT_EQ(kit.animator.getPlayingAnimation(), "explode");
    EXPECT_TRUE(hit());
    EXPECT_EQ(boss.m_health, 96);
    EXPECT_FALSE(hit());
}

TEST_F(ShotsAgainstBoss, AShotAboveTheTopEndsTheCall) {
    addShot(300.f, 100.f);  // misses, stays
    addShot(300.f, -1.f);   // dropped, ends the call
    addShot(170.f, 210.f);  // tested only in the next call
    EXPECT_FALSE(hit());
    EXPECT_EQ(ship.m_shots.size(), 2u);
    EXPECT_TRUE(hit());
    EXPECT_EQ(ship.m_shots.size(), 1u);
}

// His health ends at zero: a shot landing once it is gone (while he taunts, when it cannot beat
// him) still lands, and leaves it at zero.
TEST_F(ShotsAgainstBoss, HealthStopsAtZero) {
    boss.m_health = 2;
    for (int shot = 0; shot < 3; ++shot) {
        addShot(170.f, 210.f);
        EXPECT_TRUE(hit());
        EXPECT_EQ(boss.m_health, 0);
    }
}

TEST_F(ShotsAgainstBoss, TurnsEnragedOnlyBelowHalfHealth) {
    boss.m_health = 52;
    for (int expectedState : {0, 1}) {
        addShot(170.f, 210.f);
        EXPECT_TRUE(hit());
        boss.refreshState();
        EXPECT_EQ(boss.m_state, expectedState) << "health " << boss.m_health;
    }
    EXPECT_EQ(boss.m_health, 48);
    boss.m_health = 50;
    boss.refreshState();
    EXPECT_EQ(boss.m_state, 1);
}

}  // namespace
}  // namespace korvane
