// The swing timer: where a swing ends for each kind of end, and what the turning step does.

#include "effects/swingTimer.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

const sf::Time kPeriod = sf::seconds(2.f);
const sf::Time kSwingStep = sf::seconds(0.5f);

struct swingCase {
    const char* name;
    swingTimer::ends when;
    int stepsToTurn;  // advances of kSwingStep until the first one that turns
};

class SwingTimer : public ::testing::TestWithParam<swingCase> {};

TEST_P(SwingTimer, RunsToThePeriodThenStartsOverTurned) {
    const swingCase& c = GetParam();
    swingTimer timer(c.when);
    EXPECT_EQ(timer.time(), sf::Time::Zero);
    EXPECT_EQ(timer.sign(), 1);
    for (int step = 1; step < c.stepsToTurn; ++step) {
        EXPECT_FALSE(timer.advance(kSwingStep, kPeriod)) << step;
        EXPECT_EQ(timer.time(), static_cast<float>(step) * kSwingStep);
    }
    // The turning step adds nothing: the next swing starts at zero.
    EXPECT_TRUE(timer.advance(kSwingStep, kPeriod));
    EXPECT_EQ(timer.time(), sf::Time::Zero);
    EXPECT_EQ(timer.sign(), -1);
    EXPECT_FALSE(timer.advance(kSwingStep, kPeriod));
    EXPECT_EQ(timer.time(), kSwingStep);
    EXPECT_EQ(timer.sign(), -1);
}

// At 2 s exactly a swing that ends past the period still runs one more step.
INSTANTIATE_TEST_SUITE_P(Ends, SwingTimer,
                         ::testing::Values(swingCase{"PastPeriod", swingTimer::ends::pastPeriod, 6},
                                           swingCase{"AtPeriod", swingTimer::ends::atPeriod, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwingTimer, TurnsBackAgainAndFollowsAChangingPeriod) {
    swingTimer timer(swingTimer::ends::atPeriod);
    timer.set(sf::seconds(3.f), -1);
    EXPECT_TRUE(timer.advance(kSwingStep, sf::seconds(3.f)));
    EXPECT_EQ(timer.sign(), 1);
    // A shorter period (an enraged boss) ends the swing sooner.
    EXPECT_FALSE(timer.advance(sf::seconds(1.f), sf::seconds(5.f)));
    EXPECT_TRUE(timer.advance(kSwingStep, sf::seconds(1.f)));
    EXPECT_EQ(timer.sign(), -1);
}

}  // namespace
}  // namespace korvane
