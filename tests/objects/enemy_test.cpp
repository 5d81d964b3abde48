/*
 * Checks a single enemy ship: how hits change its state and tint, which frame of its sheet it
 * shows, and how it is copied. A hit lowers the hit points at once, but state and colour are
 * brought up to date by the update that runs afterwards, so the order of hit, read and update is
 * part of what is tested. Frames advance separately, by the time passed to animate. Where frames
 * matter, the tests write sheets whose width is a whole number of frames.
 */
#include "objects/enemy.hpp"

#include "base/frameLoop.hpp"
#include "objects/objectFixtures.hpp"
#include "support/testWindow.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace korvane {
namespace {

using ::testing::ElementsAre;
using testing::scopedRunFolder;

// Hides the lines printed for missing pictures. It takes the one capture GoogleTest allows, so it
// must not be called while another is open. The run folder has to be set up first, since the sheet
// is looked up during construction.
enemy quietEnemy(int kind, float scale = 1.f) {
    ::testing::internal::CaptureStderr();
    enemy built(kind, scale);
    ::testing::internal::GetCapturedStderr();
    return built;
}

// Each round lands one hit, reads the state, runs one wave update and reads it again.
struct enemyHitCase {
    // The second list sets the number of rounds, so both lists must have the same length.
    int kind;
    std::vector<int> stateRightAfterHit;
    std::vector<int> stateAfterUpdate;
};

class EnemyHits : public ::testing::TestWithParam<enemyHitCase> {};

TEST_P(EnemyHits, StateFollowsTheHitPointsOnlyAtTheNextUpdate) {
    scopedRunFolder folder;
    enemy target = quietEnemy(GetParam().kind);
    std::vector<int> afterHit;
    std::vector<int> afterUpdate;
    for (std::size_t round = 0; round < GetParam().stateAfterUpdate.size(); ++round) {
        // The state is read between the hit and the update to show that the hit alone does not
        // change it. For kind 2 the first hit leaves state 0 and the update makes it 1; the second
        // leaves 1 and the update makes it 2.
        target.takeHit(1);
        afterHit.push_back(target.getState());
        target.update(kTimePerFrame);
        afterUpdate.push_back(target.getState());
    }
    EXPECT_EQ(afterHit, GetParam().stateRightAfterHit);
    EXPECT_EQ(afterUpdate, GetParam().stateAfterUpdate);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyHits,
                         ::testing::Values(enemyHitCase{0, {0, 2}, {2, 2}}, enemyHitCase{1, {0}, {2}},
                                           // two hit points; below zero the state stays
                                           enemyHitCase{2, {0, 1, 2}, {1, 2, 2}},
                                           enemyHitCase{3, {0, 1, 2}, {1, 2, 2}}));

TEST(EnemyTint, TurnsPinkOneUpdateAfterBecomingDamaged) {
    scopedRunFolder folder;
    enemy target = quietEnemy(2);
    target.takeHit(1);
    target.update(kTimePerFrame);
    EXPECT_EQ(target.getState(), 1);
    EXPECT_EQ(target.getColor(), sf::Color::White);
    // The colour lags the state by one update: the first sets state 1 while the ship is still
    // white, the second applies the tint.
    target.update(kTimePerFrame);
    EXPECT_EQ(target.getColor(), sf::Color(255, 100, 100, 255));
}

TEST(EnemySize, RhiiansBoxIsSquareThoughItsFramesAreTaller) {
    scopedRunFolder folder;
    enemy rhiians = quietEnemy(3);
    EXPECT_EQ(rhiians.getSize(), sf::Vector2f(45.f, 45.f));
    // The stored size is checked along with the getter. The sheet used further down has frames 45
    // wide and 46 high.
    EXPECT_EQ(rhiians.m_size, sf::Vector2f(45.f, 45.f));
}

struct frameCase {
    int kind;
    std::vector<float> steps;  // seconds per animate call
    int expectedLeft;
};

class EnemyFrames : public ::testing::TestWithParam<frameCase> {};

// Progress is the time divided by half a second, and the frame is progress times the frame count,
// cut to a whole number. For kind 3, 0.45 s gives 0.9 x 7 = 6.3, so frame 6, whose left edge is 6
// x 45 = 270.
TEST_P(EnemyFrames, ShowsTheFrameCoveringTheLoopedProgress) {
    scopedRunFolder folder;
    // The widths are 3 x 21, 3 x 23 and 7 x 45 pixels, one row of frames each.
    testing::writePicture("img/Delsiriak.png", 63, 24);
    testing::writePicture("img/Agravu.png", 69, 23);
    testing::writePicture("img/Rhiians.png", 315, 46);
    enemy ship = quietEnemy(GetParam().kind);
    for (float seconds : GetParam().steps) ship.animate(sf::seconds(seconds));
    EXPECT_EQ(ship.getTextureRect().left, GetParam().expectedLeft);
}

// Progress loops when it goes past 1, not when it equals 1; in the last case the rectangle from
// the step before therefore stays.
INSTANTIATE_TEST_SUITE_P(Progress, EnemyFrames,
                         ::testing::Values(frameCase{1, {0.25f}, 23},           // progress 0.5
                                           frameCase{0, {0.1f}, 0},             // 0.2
                                           frameCase{3, {0.45f}, 270},          // 0.9, the seventh frame
                                           frameCase{3, {0.3f, 0.3f}, 45},      // 1.2 loops to 0.2
                                           frameCase{1, {0.25f, 0.25f}, 23}));  // exactly 1: keeps the last

TEST(EnemyFrames, ShowsItsFirstFrameBeforeTheFirstStep) {
    scopedRunFolder folder;
    testing::writePicture("img/Gluorn.png", 111, 35);
    enemy gluorn = quietEnemy(2, 2.f);
    // Construction already sets the rectangle; otherwise the whole 111-pixel sheet would be drawn
    // until the first animate call.
    EXPECT_EQ(gluorn.getTextureRect(), sf::IntRect(0, 0, 37, 35));
    EXPECT_EQ(gluorn.getScale(), sf::Vector2f(2.f, 2.f));
    gluorn.animate(sf::Time::Zero);
    EXPECT_EQ(gluorn.getTextureRect(), sf::IntRect(0, 0, 37, 35));
}

TEST(EnemyCopy, ShowsItsOwnSheetAndGoesOnWithTheSourcesAnimation) {
    scopedRunFolder folder;
    testing::writePicture("img/Agravu.png", 69, 23);
    auto source = std::make_unique<enemy>(quietEnemy(1));
    source->animate(sf::seconds(0.1f));  // progress 0.2
    source->takeHit(1);
    enemy copied(*source);
    // Built as another kind with no picture in the folder, so its sheet has to come from the
    // assignment.
    enemy assigned = quietEnemy(0);
    assigned = *source;
    // From here on the copies must manage with the sheet they hold themselves.
    source.reset();
    for (enemy* ship : {&copied, &assigned}) {
        EXPECT_EQ(ship->getTexture(), ship->m_texture.get());
        EXPECT_EQ(ship->m_texture->getSize(), sf::Vector2u(69, 23));
        EXPECT_EQ(ship->m_hitPoints, 0);
        // The copied progress goes on from 0.2 rather than from 0: 0.2 + 0.5 = 0.7, and 0.7 x 3 =
        // 2.1 is frame 2, at 46.
        ship->animate(sf::seconds(0.25f));  // 0.7: the third frame
        EXPECT_EQ(ship->getTextureRect(), sf::IntRect(46, 0, 23, 23));
        ship->animate(sf::seconds(0.25f));  // 1.2 loops to 0.2: the first frame
        EXPECT_EQ(ship->getTextureRect(), sf::IntRect(0, 0, 23, 23));
    }
}

TEST(EnemyImages, MissingSheetIsReportedByKind) {
    scopedRunFolder folder;
    ::testing::internal::CaptureStderr();
    // Each ship lives for one pass and is built just for the message its constructor prints.
    for (int kind = 0; kind < 4; ++kind) enemy ship(kind, 1.f);
    EXPECT_THAT(testing::loadFailures(testing::lines(::testing::internal::GetCapturedStderr())),
                ElementsAre("Could not load Delsiriak.png", "Could not load Agravu.png", "Could not load Gluorn.png",
                            "Could not load Rhiians.png"));
}

}  // namespace
}  // namespace korvane
