/*
 * Checks how a screen's size becomes scale factors relative to 800 x 600, the size at which all
 * four are 1. A table covers sizes from 4:3 to ultrawide and portrait, a second test takes the
 * size from an overridden desktop mode, and the last one scales character sizes.
 */
#include "base/screenScale.hpp"

#include "base/platform.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct scaleCase {
    sf::Vector2f size;
    // In these rows bound is the smaller of width and height, and stretch the smaller of width and
    // 4/3 of height: 2560 x 1080 gives min(3.2, 1.8 * 4/3) = 2.4.
    float width, height, bound, stretch;
};

// Up to 16:9 the stretch is the width's scale; an ultrawide screen keeps the 16:9 sizes (4/3 of
// its height's scale); a portrait one is bounded by its width.
const scaleCase kCases[] = {
    {{800.f, 600.f}, 1.f, 1.f, 1.f, 1.f},       {{640.f, 480.f}, 0.8f, 0.8f, 0.8f, 0.8f},
    {{1920.f, 1080.f}, 2.4f, 1.8f, 1.8f, 2.4f}, {{2560.f, 1080.f}, 3.2f, 1.8f, 1.8f, 2.4f},
    {{3840.f, 2160.f}, 4.8f, 3.6f, 3.6f, 4.8f}, {{1080.f, 1920.f}, 1.35f, 3.2f, 1.35f, 1.35f},
    {{1600.f, 1200.f}, 2.f, 2.f, 2.f, 2.f},
};

TEST(ScreenScale, FollowsTheWidthUpTo16By9AndTheBoundingAxisBeyond) {
    for (const scaleCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.size.x) + " x " + std::to_string(c.size.y));
        const screenScale screen(c.size);
        EXPECT_EQ(screen.size(), c.size);
        EXPECT_FLOAT_EQ(screen.width(), c.width);
        EXPECT_FLOAT_EQ(screen.height(), c.height);
        EXPECT_FLOAT_EQ(screen.bound(), c.bound);
        EXPECT_FLOAT_EQ(screen.stretch(), c.stretch);
    }
}

TEST(ScreenScale, ComesFromTheDesktopTheGameFills) {
    overrideDesktopMode(sf::VideoMode(2560, 1080, 32));
    const screenScale screen = screenScale::ofDesktop();
    // Lifted before the checks, so the scale has to keep the size it read while the override was
    // in place.
    overrideDesktopMode(std::nullopt);
    EXPECT_EQ(screen.size(), sf::Vector2f(2560.f, 1080.f));
    EXPECT_FLOAT_EQ(screen.stretch(), 2.4f);
}

TEST(ScreenScale, CharacterSizesGrowToTheNearestWholeSize) {
    EXPECT_EQ(stretchedCharacterSize(48, 1.f), 48u);
    EXPECT_EQ(stretchedCharacterSize(48, 1.8f), 86u);   // 86.4
    EXPECT_EQ(stretchedCharacterSize(32, 1.35f), 43u);  // 43.2
}

}  // namespace
}  // namespace korvane
