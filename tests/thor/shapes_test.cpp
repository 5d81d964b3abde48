/*
 * Tests the convex shapes that thor::Shapes builds by reading back their points, colours and local
 * bounds. One test pins a single outlined hexagon; two parameterised suites repeat their checks
 * over the corner counts and rectangle sizes listed in the INSTANTIATE lines. All three tests pass
 * their shape to expectStrictlyConvex, which walks the corners in order and uses cross for the
 * turning direction.
 */
#include "thor/Shapes/Shapes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// Twice the signed area of triangle abc. With y pointing down, a positive result is a clockwise
// turn on screen: (0,0), (1,0), (1,1) gives 1 * 1 - 0 * 1 = 1. Three points in line give 0.
double cross(sf::Vector2f a, sf::Vector2f b, sf::Vector2f c) {
    return (static_cast<double>(b.x) - a.x) * (c.y - a.y) - (static_cast<double>(b.y) - a.y) * (c.x - a.x);
}

// SFML fills and outlines a convex shape correctly only if every corner turns the same way
// and no point repeats.
void expectStrictlyConvex(const sf::ConvexShape& shape) {
    const std::size_t count = shape.getPointCount();
    for (std::size_t i = 0; i < count; ++i) {
        const sf::Vector2f a = shape.getPoint(i);
        // The modulo closes the loop: with 4 points, i = 3 compares point 3 with points 0 and 1. A
        // shape without points would pass, so callers check the count themselves.
        const sf::Vector2f b = shape.getPoint((i + 1) % count);
        const sf::Vector2f c = shape.getPoint((i + 2) % count);
        EXPECT_NE(a, b) << "point " << i << " repeats";
        EXPECT_GT(cross(a, b, c), 0.0) << "corner at point " << (i + 1) % count << " does not turn clockwise";
    }
}

TEST(thorShapes, hexagonWithOutlineHasTheGridsCellBounds) {
    const sf::ConvexShape hexagon =
        thor::Shapes::polygon(6, 50.f, sf::Color(255, 0, 0, 100), 2.f, sf::Color(100, 0, 0, 100));
    ASSERT_EQ(hexagon.getPointCount(), 6u);
    EXPECT_EQ(hexagon.getFillColor(), sf::Color(255, 0, 0, 100));
    EXPECT_EQ(hexagon.getOutlineColor(), sf::Color(100, 0, 0, 100));
    EXPECT_EQ(hexagon.getOutlineThickness(), 2.f);

    // Corners pointing right and left, flat edges at the top and bottom.
    EXPECT_NEAR(hexagon.getPoint(0).x, 50.f, 1e-4f);
    EXPECT_NEAR(hexagon.getPoint(0).y, 0.f, 1e-4f);
    EXPECT_NEAR(hexagon.getPoint(3).x, -50.f, 1e-4f);
    EXPECT_NEAR(hexagon.getPoint(1).y, hexagon.getPoint(2).y, 1e-4f);

    // Local bounds include the outline. At a 120 degree corner its mitre reaches 2 / cos 30 = 2.31
    // beyond the radius, giving 52.31; a flat edge lies at 50 * sin 60 = 43.30 and moves out by 2,
    // giving 45.30.
    const sf::FloatRect bounds = hexagon.getLocalBounds();
    EXPECT_NEAR(bounds.left, -52.31f, 0.01f);
    EXPECT_NEAR(bounds.top, -45.30f, 0.01f);
    EXPECT_NEAR(bounds.width, 104.62f, 0.01f);
    EXPECT_NEAR(bounds.height, 90.60f, 0.01f);
    expectStrictlyConvex(hexagon);
}

class regularPolygon : public ::testing::TestWithParam<std::size_t> {};

TEST_P(regularPolygon, cornersLieEvenlyOnTheCircleStartingToTheRight) {
    const std::size_t count = GetParam();
    const sf::ConvexShape shape = thor::Shapes::polygon(count, 30.f, sf::Color::White);
    ASSERT_EQ(shape.getPointCount(), count);
    for (std::size_t i = 0; i < count; ++i) {
        // y grows downwards, so rising angles run clockwise: with 4 corners, corner 1 is at 90
        // degrees, (0, 30), below the centre.
        const double angle = 2.0 * 3.141592653589793 * static_cast<double>(i) / static_cast<double>(count);
        EXPECT_NEAR(shape.getPoint(i).x, 30.0 * std::cos(angle), 1e-3) << "corner " << i;
        EXPECT_NEAR(shape.getPoint(i).y, 30.0 * std::sin(angle), 1e-3) << "corner " << i;
    }
    expectStrictlyConvex(shape);
}

INSTANTIATE_TEST_SUITE_P(thorShapes, regularPolygon, ::testing::Values(3u, 4u, 6u, 11u));

struct roundedCase {
    sf::Vector2f size;
    float radius;
    float outline;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// roundedCase; without it a failing case is printed as raw bytes.
void PrintTo(const roundedCase& sample, std::ostream* out) {
    *out << sample.size.x << " x " << sample.size.y << ", radius " << sample.radius << ", outline " << sample.outline;
}

class roundedRectangle : public ::testing::TestWithParam<roundedCase> {};

TEST_P(roundedRectangle, spansExactlyItsSizePlusTheOutline) {
    const roundedCase& sample = GetParam();
    const sf::ConvexShape box = thor::Shapes::roundedRect(sample.size, sample.radius, sf::Color(200, 0, 0, 200),
                                                          sample.outline, sf::Color(100, 0, 0, 255));
    EXPECT_EQ(box.getFillColor(), sf::Color(200, 0, 0, 200));
    EXPECT_EQ(box.getOutlineColor(), sf::Color(100, 0, 0, 255));
    // Radius 0 must collapse each corner to one point, since an arc of zero size would repeat it.
    if (sample.radius == 0.f) {
        EXPECT_EQ(box.getPointCount(), 4u);
    } else {
        EXPECT_GT(box.getPointCount(), 8u) << "each rounded corner needs several points";
    }
    expectStrictlyConvex(box);

    const sf::FloatRect bounds = box.getLocalBounds();
    if (sample.outline == 0.f) {
        // Compared exactly: without an outline the outermost points must land on 0 and on the full
        // size, with no rounding error.
        EXPECT_EQ(bounds, sf::FloatRect(0.f, 0.f, sample.size.x, sample.size.y));
    } else {
        EXPECT_NEAR(bounds.left, -sample.outline, 1e-3f);
        EXPECT_NEAR(bounds.top, -sample.outline, 1e-3f);
        EXPECT_NEAR(bounds.width, sample.size.x + 2.f * sample.outline, 1e-3f);
        EXPECT_NEAR(bounds.height, sample.size.y + 2.f * sample.outline, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(thorShapes, roundedRectangle,
                         ::testing::Values(roundedCase{{800.f, 600.f}, 0.f, 0.f},    // the options backdrop
                                           roundedCase{{760.f, 120.f}, 5.f, 1.f},    // the option box panel
                                           roundedCase{{203.3f, 47.7f}, 10.f, 3.f},  // an odd-sized button
                                           roundedCase{{100.f, 40.f}, 20.f, 0.f},    // round ends, no straight side
                                           roundedCase{{100.f, 40.f}, 90.f, 0.f},    // radius beyond half the side
                                           roundedCase{{37.1f, 91.3f}, 0.f, 2.f}));

}  // namespace
