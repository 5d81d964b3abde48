// The field the level plays in, for screens of every shape, and its view on a letterboxed
// window.

#include "level/playField.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct fieldCase {
    sf::Vector2u screen;
    sf::FloatRect field;
};

TEST(PlayField, IsTheWholeScreenFrom4x3To16x9AndTheNearerShapeCentredBeyond) {
    const fieldCase cases[] = {
        {{800, 600}, {0.f, 0.f, 800.f, 600.f}},  // 4:3, the design's own
        {{640, 480}, {0.f, 0.f, 640.f, 480.f}},
        {{800, 601}, {0.f, 0.f, 800.f, 601.f}},      // a pixel off 4:3 is still played whole
        {{800, 602}, {0.f, 1.f, 800.f, 600.f}},      // two are not
        {{1921, 1080}, {0.f, 0.f, 1921.f, 1080.f}},  // a pixel off 16:9 likewise
        {{1922, 1080}, {1.f, 0.f, 1920.f, 1080.f}},
        {{1280, 1024}, {0.f, 32.f, 1280.f, 960.f}},    // 5:4, a little narrower than 4:3
        {{1920, 1200}, {0.f, 0.f, 1920.f, 1200.f}},    // 16:10
        {{1920, 1080}, {0.f, 0.f, 1920.f, 1080.f}},    // 16:9
        {{1366, 768}, {0.f, 0.f, 1366.f, 768.f}},      // a hair wider than 16:9: played whole
        {{2560, 1080}, {320.f, 0.f, 1920.f, 1080.f}},  // 21:9: a 16:9 field
        {{3440, 1440}, {440.f, 0.f, 2560.f, 1440.f}},
        {{5120, 1440}, {1280.f, 0.f, 2560.f, 1440.f}},  // 32:9
        {{1080, 1920}, {0.f, 555.f, 1080.f, 810.f}},    // portrait: a 4:3 field across its width
        {{0, 0}, {0.f, 0.f, 0.f, 0.f}},
    };
    for (const fieldCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        EXPECT_EQ(playField(c.screen), c.field);
    }
}

TEST(PlayField, ItsViewShowsTheFieldWhereItLiesOnTheScreenAsTheScreenIsShown) {
    // A field that is the whole screen draws through the screen's own view, untouched.
    sf::View letterboxed(sf::FloatRect(0.f, 0.f, 1920.f, 1080.f));
    letterboxed.setViewport({0.f, 0.125f, 1.f, 0.75f});
    const sf::View whole = playFieldView(letterboxed, {1920, 1440}, {0.f, 0.f, 1920.f, 1080.f}, {1920.f, 1080.f});
    EXPECT_EQ(whole.getSize(), letterboxed.getSize());
    EXPECT_EQ(whole.getViewport(), letterboxed.getViewport());

    // A 21:9 screen filling its window: the field's own pixels, one for one.
    const sf::View screen(sf::FloatRect(0.f, 0.f, 2560.f, 1080.f));
    const sf::View field = playFieldView(screen, {2560, 1080}, playField({2560, 1080}), {2560.f, 1080.f});
    EXPECT_EQ(field.getSize(), sf::Vector2f(1920.f, 1080.f));
    EXPECT_EQ(field.getCenter(), sf::Vector2f(960.f, 540.f));
    EXPECT_FLOAT_EQ(field.getViewport().left * 2560.f, 320.f);
    EXPECT_FLOAT_EQ(field.getViewport().width * 2560.f, 1920.f);
    EXPECT_FLOAT_EQ(field.getViewport().height, 1.f);

    // The same screen letterboxed into a 1280 x 1080 window: the field keeps its place in it.
    sf::View shrunk(sf::FloatRect(0.f, 0.f, 2560.f, 1080.f));
    shrunk.setViewport({0.f, 0.25f, 1.f, 0.5f});  // 1280 x 540, centred
    const sf::View inShrunk = playFieldView(shrunk, {1280, 1080}, playField({2560, 1080}), {2560.f, 1080.f});
    EXPECT_EQ(inShrunk.getSize(), sf::Vector2f(1920.f, 1080.f));
    EXPECT_NEAR(inShrunk.getViewport().left * 1280.f, 160.f, 1e-3);
    EXPECT_NEAR(inShrunk.getViewport().width * 1280.f, 960.f, 1e-3);
    EXPECT_NEAR(inShrunk.getViewport().top * 1080.f, 270.f, 1e-3);
    EXPECT_NEAR(inShrunk.getViewport().height * 1080.f, 540.f, 1e-3);
}

}  // namespace
}  // namespace korvane
