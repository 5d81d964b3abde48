/*
 * Checks a ship's statistics by type, the state derived from its health, and how it takes damage,
 * moves, fires and is assigned. Each test enters its own run folder before building a ship, so an
 * image is found only if the test wrote it there. Health is set directly or through takeDamage and
 * heal, and takes effect on the state once refreshState or updateState runs.
 */
#include "objects/player.hpp"

#include "base/frameLoop.hpp"
#include "objects/objectFixtures.hpp"
#include "support/testWindow.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

using testing::scopedRunFolder;

// Swallows what the constructor prints. GoogleTest allows one stderr capture at a time, so a
// caller must not hold one already.
player quietShip(int type, float scale = 1.f) {
    ::testing::internal::CaptureStderr();
    player ship(type, scale);
    ::testing::internal::GetCapturedStderr();
    return ship;
}

struct typeCase {
    int type;
    int health;
    int speed;
    sf::Vector2f size;
    std::vector<std::string> failures;
};

class PlayerTypes : public ::testing::TestWithParam<typeCase> {};

TEST_P(PlayerTypes, BuildsTheTypesStatisticsAndReportsItsMissingImage) {
    scopedRunFolder folder;
    ::testing::internal::CaptureStderr();
    player ship(GetParam().type, 2.f);
    // The whole list is compared, so a type outside 0 to 2 must report no failed load at all.
    EXPECT_EQ(testing::loadFailures(testing::lines(::testing::internal::GetCapturedStderr())), GetParam().failures);
    EXPECT_EQ(ship.m_health, GetParam().health);
    EXPECT_EQ(ship.m_baseHealth, GetParam().health);
    EXPECT_EQ(ship.m_speed, GetParam().speed);
    EXPECT_EQ(ship.m_baseSpeed, GetParam().speed);
    // The size is unscaled, 46 rather than 92 for type 0 at scale 2, and is known although the
    // image is missing; the scale shows up in the sprite.
    EXPECT_EQ(ship.getSize(), GetParam().size);
    EXPECT_EQ(ship.getState(), 0);
    EXPECT_EQ(ship.m_sprite.getScale(), sf::Vector2f(2.f, 2.f));
}

INSTANTIATE_TEST_SUITE_P(Types, PlayerTypes,
                         ::testing::Values(typeCase{0, 100, 400, {46.f, 46.f}, {"Could not load warriors.png"}},
                                           typeCase{1, 150, 300, {23.f, 23.f}, {"Could not load hunter.png"}},
                                           typeCase{2, 200, 200, {24.f, 27.f}, {"Could not load guard.png"}},
                                           typeCase{3, 0, 0, {0.f, 0.f}, {}}, typeCase{-1, 0, 0, {0.f, 0.f}, {}}));

struct stateCase {
    int type;
    int health;
    int expectedState;
};

class PlayerStates : public ::testing::TestWithParam<stateCase> {};

TEST_P(PlayerStates, StateComesFromTheShareOfBaseHealth) {
    scopedRunFolder folder;
    player ship = quietShip(GetParam().type);
    ship.m_health = GetParam().health;
    ship.refreshState();
    EXPECT_EQ(ship.getState(), GetParam().expectedState);
}

// The limit is 30 percent of the base health, itself still state 0: 30 of 100, 45 of 150, 60 of
// 200. One point less gives 1, and zero or below gives 3, except for type 5, which stays at 0 even
// with negative health.
INSTANTIATE_TEST_SUITE_P(Health, PlayerStates,
                         ::testing::Values(stateCase{0, 30, 0}, stateCase{0, 29, 1}, stateCase{0, 1, 1},
                                           stateCase{0, 0, 3}, stateCase{0, -20, 3}, stateCase{1, 45, 0},
                                           stateCase{1, 44, 1}, stateCase{2, 60, 0}, stateCase{2, 59, 1},
                                           stateCase{5, -10, 0}));

TEST(PlayerDamage, DamagedShipTurnsRedAndKeepsItsLowerSpeedAfterHealing) {
    scopedRunFolder folder;
    sf::RenderWindow& window = testing::testWindow();
    // The slowed speed is three quarters of the type's own: 400 to 300, 300 to 225, 200 to 150.
    // Healing brings back the state and colour but not the speed.
    for (const auto& [type, slowed] : std::vector<std::pair<int, int>>{{0, 300}, {1, 225}, {2, 150}}) {
        player ship = quietShip(type);
        ship.takeDamage(ship.m_health - 1);
        ship.updateState(window, kTimePerFrame);
        EXPECT_EQ(ship.getState(), 1);
        EXPECT_EQ(ship.m_sprite.getColor(), sf::Color::Red);
        EXPECT_EQ(ship.m_speed, slowed);
        ship.heal(ship.m_baseHealth);
        ship.updateState(window, kTimePerFrame);
        EXPECT_EQ(ship.getState(), 0);
        EXPECT_EQ(ship.m_sprite.getColor(), sf::Color::White);
        EXPECT_EQ(ship.m_speed, slowed);
    }
}

TEST(PlayerDamage, DestroyedShipIsRecentredOnceOnly) {
    scopedRunFolder folder;
    sf::RenderWindow& window = testing::testWindow();
    player ship = quietShip(0);
    ship.setPosition(10.f, 20.f);
    ship.takeDamage(100);
    ship.updateState(window, kTimePerFrame);
    EXPECT_EQ(ship.getPosition(), sf::Vector2f(400.f, 480.f));
    // The first destruction ends in state 0 with health still at zero, so state 0 alone does not
    // mean that the ship has health left.
    EXPECT_EQ(ship.getState(), 0);
    EXPECT_TRUE(ship.m_recentred);
    EXPECT_EQ(ship.m_health, 0);  // the level heals it

    ship.heal(100);
    ship.updateState(window, kTimePerFrame);
    ship.setPosition(10.f, 20.f);
    // More than the full 100 points, so the ship is destroyed again; with m_recentred already set
    // it stays where it is and keeps state 3.
    ship.takeDamage(150);
    ship.updateState(window, kTimePerFrame);
    EXPECT_EQ(ship.getPosition(), sf::Vector2f(10.f, 20.f));
    EXPECT_EQ(ship.getState(), 3);
}

TEST(PlayerMove, MovesTheSpriteBySpeedTimesStepAndLeavesItsOwnTransform) {
    scopedRunFolder folder;
    player ship = quietShip(0);
    ship.setPosition(100.f, 400.f);
    ship.move(-400.f, 800.f, sf::seconds(0.5f));
    // The first two arguments are pixels per second: 100 - 400 * 0.5 = -100 and 400 + 800 * 0.5 =
    // 800. The negative x shows that move itself does not hold the ship on screen.
    EXPECT_EQ(ship.getPosition(), sf::Vector2f(-100.f, 800.f));
    EXPECT_EQ(ship.m_sprite.getPosition(), sf::Vector2f(-100.f, 800.f));
    // The position lives in the sprite; read through the sf::Transformable base, it stays at the
    // origin.
    EXPECT_EQ(ship.sf::Transformable::getPosition(), sf::Vector2f(0.f, 0.f));
}

TEST(PlayerFire, AtMostTwoShotsFromTheMiddleOfTheTopEdgeEachWithItsSound) {
    scopedRunFolder folder;
    testing::writePicture("img/warrior.png", 46, 46);
    player ship = quietShip(0, 2.f);
    ship.setPosition(100.f, 400.f);
    // Declared before the sound, which only points to its buffer and so must be destroyed first.
    // One second is long enough for the sound to be still playing when its status is checked.
    sf::SoundBuffer silence;
    testing::loadSilence(silence, 1.f);
    sf::Sound shotSound(silence);

    ship.fire(false, 3.f, shotSound);
    EXPECT_TRUE(ship.m_shots.empty());
    EXPECT_EQ(shotSound.getStatus(), sf::Sound::Stopped);

    ::testing::internal::CaptureStderr();
    ship.fire(true, 3.f, shotSound);
    EXPECT_EQ(shotSound.getStatus(), sf::Sound::Playing);
    ship.updateShots(sf::seconds(0.1f));  // rises 120 px at scale 3
    ship.fire(true, 3.f, shotSound);
    // Stopped by hand so that the status shows whether the refused third shot starts the sound
    // again.
    shotSound.stop();
    ship.fire(true, 3.f, shotSound);
    ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(shotSound.getStatus(), sf::Sound::Stopped);
    ASSERT_EQ(ship.m_shots.size(), 2u);
    EXPECT_EQ(ship.m_shots.front().m_kind, 0);
    EXPECT_EQ(ship.m_shots.front().getScale(), sf::Vector2f(3.f, 3.f));
    // x is 100 plus half of the ship's scaled width, 46 * 2 / 2 = 46; y is the top edge at 400
    // less the 120 pixels risen. The second shot was fired after that update and is still at 400.
    EXPECT_EQ(ship.m_shots.front().getPosition(), sf::Vector2f(146.f, 280.f));
    EXPECT_EQ(ship.m_shots.back().getPosition(), sf::Vector2f(146.f, 400.f));
}

TEST(PlayerCopy, AssignedShipShowsItsOwnImage) {
    scopedRunFolder folder;
    testing::writePicture("img/hunter.png", 23, 23);
    player ship;
    EXPECT_EQ(ship.m_health, 0);
    EXPECT_EQ(ship.m_sprite.getTexture(), nullptr);
    {
        // The source is destroyed at the end of this block. An sf::Sprite holds only a pointer to
        // its texture, so a plain member-by-member copy would leave the assigned ship pointing at
        // a texture that is gone.
        const player built = quietShip(1);
        ship = built;
    }
    EXPECT_EQ(ship.m_sprite.getTexture(), &ship.m_texture);
    EXPECT_EQ(ship.m_texture.getSize(), sf::Vector2u(23, 23));
    EXPECT_EQ(ship.m_health, 150);
}

}  // namespace
}  // namespace korvane
