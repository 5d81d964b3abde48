/*
 * Checks that random draws respect their bounds, reach both ends and repeat after reseeding. The
 * tests share one generator, so those that count on coverage seed it first and do not depend on
 * what ran before them.
 */
#include "thor/Math/Random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(thorRandom, integersCoverTheWholeInclusiveRange) {
    thor::setRandomSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(thor::random(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2, 3}));

    // The starfield's colour channels: both ends of 0..255 come up.
    std::set<int> channel;
    // Each value is expected about 78 times, so a missing one points to the range and not to
    // chance.
    for (int i = 0; i < 20000; ++i) channel.insert(thor::random(0, 255));
    EXPECT_EQ(channel.size(), 256u);
    EXPECT_EQ(*channel.begin(), 0);
    EXPECT_EQ(*channel.rbegin(), 255);
}

TEST(thorRandom, floatsStayWithinTheirBounds) {
    thor::setRandomSeed(11);
    // Starting from the opposite bounds lets the first draw replace both.
    float lowest = 1.f;
    float highest = -1.f;
    for (int i = 0; i < 2000; ++i) {
        const float value = thor::random(-1.f, 1.f);
        ASSERT_GE(value, -1.f);
        ASSERT_LE(value, 1.f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Each end strip is 0.5% of the range, about 10 of the 2000 draws.
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
}

TEST(thorRandom, equalOrReversedBoundsAreSafe) {
    EXPECT_EQ(thor::random(7, 7), 7);
    EXPECT_EQ(thor::random(3.5f, 3.5f), 3.5f);
    for (int i = 0; i < 100; ++i) {
        const int value = thor::random(5, 1);
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 5);
    }
}

TEST(thorRandom, reseedingRepeatsTheSequence) {
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(thor::random(-100, 800));
        // Adding a float draw checks that this overload follows the seed too.
        values.push_back(static_cast<int>(thor::random(0.f, 1000.f)));
        return values;
    };
    thor::setRandomSeed(42);
    const std::vector<int> first = draw();
    thor::setRandomSeed(42);
    EXPECT_EQ(draw(), first);
    thor::setRandomSeed(43);
    EXPECT_NE(draw(), first);
}

}  // namespace
