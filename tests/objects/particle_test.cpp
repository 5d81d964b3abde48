// The boss's particle stream.
#include "objects/killer.hpp"

#include "base/frameLoop.hpp"
#include "objects/objectFixtures.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using testing::scopedRunFolder;

// Steps the boss's particle list by hand and checks where a particle starts, how it falls and
// fades, and when it leaves the list. SetUp writes both pictures into the run folder before
// boss.setup, so each test starts from a helmet of known size and then calls emitParticle and
// updateParticles itself.
class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        testing::writePicture("img/killerHelmet.png", 90, 40);
        testing::writePicture("img/particle.png", 2, 2);
        ::testing::internal::CaptureStderr();
        boss.setup(testing::testWindow(), 2.f);  // helmet 180 x 80 at (160, -200)
        ::testing::internal::GetCapturedStderr();
    }

    scopedRunFolder folder;
    killer boss;
};

TEST_F(Particles, EmittedBelowTheHelmetAtAQuarterOfItsWidthPlusTheOffset) {
    boss.emitParticle(0);
    boss.emitParticle(7);
    EXPECT_EQ(boss.m_helmetWidth, 180.f);
    EXPECT_EQ(boss.m_helmetHeight, 80.f);
    ASSERT_EQ(boss.m_particles.size(), 2u);
    // x is 160 + 180 / 4 = 205, and the offset 7 makes it 212; y is 120 below the helmet's top at
    // -200.
    EXPECT_EQ(boss.m_particles.front().getPosition(), sf::Vector2f(205.f, -80.f));
    EXPECT_EQ(boss.m_particles.back().getPosition(), sf::Vector2f(212.f, -80.f));
    EXPECT_EQ(boss.m_particles.front().getTexture(), &boss.m_particleTexture);
    EXPECT_EQ(boss.m_particles.front().getColor(), sf::Color::White);
    EXPECT_TRUE(boss.m_particles.front().m_alive);
}

TEST_F(Particles, FallTwoPixelsTimesScalePerCallAndFadeWithAge) {
    boss.emitParticle(0);
    const particle& drop = boss.m_particles.front();
    boss.updateParticles(sf::seconds(0.5f), 2.f);
    EXPECT_EQ(drop.getPosition().y, -76.f);
    EXPECT_EQ(drop.getColor(), sf::Color(255, 255, 255, 181));  // 255 - trunc(74.6)
    // A step fifty times shorter still moves the particle 2 pixels times the scale, as the fall
    // counts calls, not time.
    boss.updateParticles(sf::seconds(0.01f), 1.f);
    EXPECT_EQ(drop.getPosition().y, -74.f);
}

TEST_F(Particles, DieWhenTheirAgeReachesOneSecondAndGoInTheNextCall) {
    boss.emitParticle(0);
    const particle& drop = boss.m_particles.front();
    for (int n = 0; n < 60; ++n) boss.updateParticles(kTimePerFrame, 1.f);  // 0.99996 s
    EXPECT_TRUE(drop.m_alive);
    EXPECT_LE(drop.getColor().a, 1);
    EXPECT_EQ(drop.getPosition().y, -80.f + 120.f);
    // The 61st step takes the age to about 1.0166 s. The particle is only marked dead and stays in
    // the list, so drop is still readable; the next call removes it.
    boss.updateParticles(kTimePerFrame, 1.f);
    EXPECT_FALSE(drop.m_alive);
    EXPECT_EQ(drop.getColor().a, 0);
    boss.emitParticle(0);  // a newer one lives on
    boss.updateParticles(kTimePerFrame, 1.f);
    ASSERT_EQ(boss.m_particles.size(), 1u);
    EXPECT_TRUE(boss.m_particles.front().m_alive);
}

}  // namespace
}  // namespace korvane
