#include "base/screenFit.hpp"

#include <gtest/gtest.h>

namespace {

using namespace korvane;

struct fitCase {
    sf::Vector2f content;
    sf::Vector2u target;
    sf::FloatRect shown;  // where the content lands, in the target's pixels
};

class screenFitCases : public ::testing::TestWithParam<fitCase> {};

// Whole, undistorted, centred: one scale for both sides, black bands only on one axis.
TEST_P(screenFitCases, showTheContentWholeUndistortedAndCentred) {
    const fitCase& c = GetParam();
    const sf::Vector2f target(c.target);
    const sf::FloatRect shown = fitInside(c.content, {0.f, 0.f, target.x, target.y});
    EXPECT_NEAR(shown.left, c.shown.left, 0.01f);
    EXPECT_NEAR(shown.top, c.shown.top, 0.01f);
    EXPECT_NEAR(shown.width, c.shown.width, 0.01f);
    EXPECT_NEAR(shown.height, c.shown.height, 0.01f);
    EXPECT_NEAR(shown.width / c.content.x, shown.height / c.content.y, 1e-5f);

    const sf::View view = fittedView(c.content, c.target);
    EXPECT_EQ(view.getSize(), c.content);
    EXPECT_EQ(view.getCenter(), 0.5f * c.content);
    const sf::FloatRect port = view.getViewport();
    EXPECT_NEAR(port.left * target.x, c.shown.left, 0.01f);
    EXPECT_NEAR(port.top * target.y, c.shown.top, 0.01f);
    EXPECT_NEAR(port.width * target.x, c.shown.width, 0.01f);
    EXPECT_NEAR(port.height * target.y, c.shown.height, 0.01f);

    // The pointer over the content's corners and middle finds them; over a band, a point
    // outside the content.
    const auto point = [&](float x, float y) {
        return contentPoint({static_cast<int>(x), static_cast<int>(y)}, view, c.target);
    };
    const float pixel = c.content.x / c.shown.width + 0.01f;  // one target pixel, in content points
    EXPECT_NEAR(point(c.shown.left, c.shown.top).x, 0.f, pixel);
    EXPECT_NEAR(point(c.shown.left, c.shown.top).y, 0.f, pixel);
    const sf::Vector2f middle = point(c.shown.left + 0.5f * c.shown.width, c.shown.top + 0.5f * c.shown.height);
    EXPECT_NEAR(middle.x, 0.5f * c.content.x, pixel);
    EXPECT_NEAR(middle.y, 0.5f * c.content.y, pixel);
    if (c.shown.left >= 1.f) {
        EXPECT_LT(point(0.f, middle.y).x, 0.f);
    }
    if (c.shown.top >= 1.f) {
        EXPECT_LT(point(middle.x, 0.f).y, 0.f);
    }
}

INSTANTIATE_TEST_SUITE_P(table, screenFitCases,
                         ::testing::Values(
                             // The same size: the whole window, as drawn without a view of its own.
                             fitCase{{800.f, 600.f}, {800, 600}, {0.f, 0.f, 800.f, 600.f}},
                             // A 16:9 screen in a 4:3 window: bands above and below.
                             fitCase{{1920.f, 1080.f}, {800, 600}, {0.f, 75.f, 800.f, 450.f}},
                             // A 4:3 screen in a 16:9 window: bands left and right.
                             fitCase{{800.f, 600.f}, {1280, 720}, {160.f, 0.f, 960.f, 720.f}},
                             // A screen shown larger than it was laid out, in a window of an odd shape.
                             fitCase{{800.f, 600.f}, {1001, 517}, {155.833f, 0.f, 689.333f, 517.f}},
                             // Portrait content on a landscape window.
                             fitCase{{1080.f, 1920.f}, {1920, 1080}, {656.25f, 0.f, 607.5f, 1080.f}}));

TEST(screenFit, aRectangleInsideAnotherAndTheDefaultViewExactly) {
    // A play field of one shape placed inside a part of a screen of another.
    const sf::FloatRect field = fitInside({4.f, 3.f}, {100.f, 50.f, 2560.f, 1080.f});
    EXPECT_FLOAT_EQ(field.left, 100.f + 0.5f * (2560.f - 1440.f));
    EXPECT_FLOAT_EQ(field.top, 50.f);
    EXPECT_FLOAT_EQ(field.width, 1440.f);
    EXPECT_FLOAT_EQ(field.height, 1080.f);
    const sf::View placed = fittedView({800.f, 600.f}, {2760, 1180}, {100.f, 50.f, 2560.f, 1080.f});
    EXPECT_FLOAT_EQ(placed.getViewport().left * 2760.f, field.left);
    EXPECT_FLOAT_EQ(placed.getViewport().height * 1180.f, 1080.f);

    // Nothing to fit: the area itself.
    const sf::FloatRect area(0.f, 0.f, 640.f, 480.f);
    EXPECT_EQ(fitInside({0.f, 0.f}, area), area);

    // The window's own size: every pixel is its own point, exactly, as no view at all.
    const sf::View same = fittedView({1366.f, 768.f}, {1366, 768});
    EXPECT_EQ(same.getViewport(), sf::FloatRect(0.f, 0.f, 1.f, 1.f));
    for (const sf::Vector2i pixel : {sf::Vector2i(0, 0), sf::Vector2i(683, 384), sf::Vector2i(1365, 767)})
        EXPECT_EQ(contentPoint(pixel, same, {1366, 768}), sf::Vector2f(pixel));
}

}  // namespace
