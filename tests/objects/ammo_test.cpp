/*
 * Checks how a projectile moves, which picture it shows and how it survives copying. Each test
 * works in its own run folder, so the pictures found there are the ones the test wrote. The kind
 * given at construction decides the direction of travel and the texture; the scale sets both the
 * sprite's size and the speed. Construction is where images are loaded and failures printed, so
 * tests without pictures capture standard error around it.
 */
#include "objects/ammo.hpp"

#include "base/frameLoop.hpp"
#include "objects/objectFixtures.hpp"
#include "support/testWindow.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace korvane {
namespace {

using ::testing::ElementsAre;
using testing::loadFailures;
using testing::scopedRunFolder;

struct shotMotionCase {
    int kind;
    float scale;
    // Negative is up, since y grows downwards in SFML.
    float expectedDy;  // after one update of one step
};

class AmmoMotion : public ::testing::TestWithParam<shotMotionCase> {};

TEST_P(AmmoMotion, MovesByKindPerUpdate) {
    scopedRunFolder folder;
    ::testing::internal::CaptureStderr();
    ammo shot(GetParam().kind, {100.f, 200.f}, GetParam().scale);
    ::testing::internal::GetCapturedStderr();
    shot.update(kTimePerFrame);
    EXPECT_FLOAT_EQ(shot.getPosition().x, 100.f);
    // The tolerance is absolute because subtracting 200 from the float position leaves a small
    // rounding error.
    EXPECT_NEAR(shot.getPosition().y - 200.f, GetParam().expectedDy, 1e-3f);
}

// Kinds 0 and 5 fly up, 6 to 9 fly down, and 11 and -1 stay put. The distance is 400 px/s times
// the scale over one step of 16,666 us: 400 x 0.016666 = 6.6664. Kind 10 has its own test because
// its step is not constant.
INSTANTIATE_TEST_SUITE_P(Kinds, AmmoMotion,
                         ::testing::Values(shotMotionCase{0, 1.f, -6.6664f}, shotMotionCase{5, 1.f, -6.6664f},
                                           shotMotionCase{0, 2.f, -13.3328f}, shotMotionCase{6, 1.f, 6.6664f},
                                           shotMotionCase{7, 1.f, 6.6664f}, shotMotionCase{8, 2.f, 13.3328f},
                                           shotMotionCase{9, 1.f, 6.6664f}, shotMotionCase{11, 1.f, 0.f},
                                           shotMotionCase{-1, 1.f, 0.f}));

TEST(AmmoMissile, StepGrowsWithTheCycleTimeThenStaysAtTheCap) {
    scopedRunFolder folder;
    ::testing::internal::CaptureStderr();
    ammo missile(10, {0.f, 0.f}, 1.f);
    ::testing::internal::GetCapturedStderr();
    // One missile takes the calls in turn and remembers reaching the cap, so their order matters.
    // Doubling the time from 0.4 to 0.8 multiplies the step by 16, from 1.6 to 25.6; that step
    // sets off the cap, and time 0, which first moved nothing, now moves 20.
    float previous = 0.f;
    // The first step at or above 20 is used once as it is; then 20 for good, even at time 0.
    const std::vector<std::pair<float, float>> calls{
        {0.f, 0.f}, {0.4f, 1.6f}, {0.8f, 25.6f}, {1.2f, 20.f}, {0.f, 20.f}};
    for (const auto& [seconds, expectedMove] : calls) {
        missile.update(sf::seconds(seconds));
        EXPECT_NEAR(missile.getPosition().y - previous, expectedMove, 1e-3f) << "time " << seconds;
        previous = missile.getPosition().y;
    }
}

TEST(AmmoImages, EachMissingImageIsReportedAtEveryConstruction) {
    scopedRunFolder folder;
    // The second round shows that a failure is reported again rather than remembered. Six lines
    // are expected although kind 0 shows just one of the images.
    for (int round = 0; round < 2; ++round) {
        ::testing::internal::CaptureStderr();
        ammo shot(0, {0.f, 0.f}, 1.f);
        EXPECT_THAT(loadFailures(testing::lines(::testing::internal::GetCapturedStderr())),
                    ElementsAre("Could not load shot ammo texture", "Could not load fireshot ammo texture",
                                "Could not load slimeshot ammo texture", "Could not load spiralshot ammo texture",
                                "Could not load laser ammo texture", "Could not load missile ammo texture"));
    }
}

// The slot of m_textures each kind shows: shot, fireshot, slimeshot, spiralshot, laser, missile.
struct imageCase {
    int kind;
    int slot;  // -1: no texture
};

class AmmoCopy : public ::testing::TestWithParam<imageCase> {};

TEST_P(AmmoCopy, ShowsItsOwnImageOfTheKindAfterTheSourceIsGone) {
    scopedRunFolder folder;
    for (const char* name : {"shot", "fireshot", "slimeshot", "spiralshot", "laser", "missile"}) {
        testing::writePicture(std::string("img/") + name + ".png", 3, 5);
    }
    // The source lives on the heap so that it can be destroyed before the checks. A sprite holds a
    // bare pointer to its texture, so a copy still relying on the source would be left dangling.
    auto source = std::make_unique<ammo>(GetParam().kind, sf::Vector2f(10.f, 20.f), 2.f);
    ammo copied(*source);
    // It starts with another kind, place and scale, so assignment has to replace them.
    ammo assigned(0, {0.f, 0.f}, 1.f);
    assigned = *source;
    source.reset();
    for (const ammo* shot : {&copied, &assigned}) {
        if (GetParam().slot < 0) {
            EXPECT_EQ(shot->getTexture(), nullptr);
            continue;
        }
        // The sprite must point into the textures the copy itself holds; comparing addresses shows
        // this where comparing sizes would not.
        EXPECT_EQ(shot->getTexture(), shot->m_textures[static_cast<std::size_t>(GetParam().slot)].get());
        EXPECT_EQ(shot->getTextureRect(), sf::IntRect(0, 0, 3, 5));
        EXPECT_EQ(shot->getPosition(), sf::Vector2f(10.f, 20.f));
        EXPECT_EQ(shot->getScale(), sf::Vector2f(2.f, 2.f));
        EXPECT_EQ(shot->m_kind, GetParam().kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AmmoCopy,
                         ::testing::Values(imageCase{0, 0}, imageCase{3, 0}, imageCase{6, 3}, imageCase{7, 2},
                                           imageCase{8, 1}, imageCase{9, 4}, imageCase{10, 5}, imageCase{11, -1}));

}  // namespace
}  // namespace korvane
