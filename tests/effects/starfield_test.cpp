/*
 * Builds star skies from a window, a mode and a scale, then checks their stars, their motion under
 * update and their rendered pixels. Stars are told apart by radius alone: 1 for small stars, 5 for
 * glows and 50 for the big one. The field hands out its own vector of stars, so some tests move
 * stars to chosen spots before an update or a drawing, while the speed test copies the vector to
 * compare before and after.
 */
#include "effects/starfield.hpp"

#include "base/frameLoop.hpp"
#include "support/testWindow.hpp"
#include "thor/Math/Random.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/RenderTexture.hpp>

#include <cmath>
#include <map>
#include <set>

namespace korvane {
namespace {

using testing::testWindow;

std::map<float, int> countByRadius(const starfield& field) {
    std::map<float, int> counts;
    for (const star& star : field.stars()) ++counts[star.getRadius()];
    return counts;
}

struct modeCase {
    int mode;
    int small;
    int glows;
    int big;
};

class StarfieldMode : public ::testing::TestWithParam<modeCase> {};

TEST_P(StarfieldMode, BuildsTheKindsOfStarsItsModeAsksFor) {
    const modeCase c = GetParam();
    const starfield field(testWindow(), c.mode, 1.f);
    // The total also catches stars of some other radius, which the lookups below would miss. Mode
    // 2 gives 5624 + 75 + 1 = 5700.
    EXPECT_EQ(field.stars().size(), static_cast<std::size_t>(c.small + c.glows + c.big));
    // Not const, because operator[] inserts a zero for an absent radius: in mode 0 counts[5.f]
    // becomes 0 and matches.
    std::map<float, int> counts = countByRadius(field);
    EXPECT_EQ(counts[1.f], c.small);
    EXPECT_EQ(counts[5.f], c.glows);
    EXPECT_EQ(counts[50.f], c.big);
}

// Mode 0 has small stars only, 1 adds the glows and 2 the big star. The values 3 and -1 lie just
// outside that range and must give the same counts as mode 0.
INSTANTIATE_TEST_SUITE_P(Modes, StarfieldMode,
                         ::testing::Values(modeCase{0, 5624, 0, 0}, modeCase{1, 5624, 75, 0}, modeCase{2, 5624, 75, 1},
                                           modeCase{3, 5624, 0, 0}, modeCase{-1, 5624, 0, 0}));

TEST(Starfield, TheSameSizeModeAndScaleGiveTheSameSky) {
    const starfield first(testWindow(), 2, 1.5f);
    const starfield second(testWindow(), 2, 1.5f);
    // Stops the test on different sizes, since the loop indexes both vectors by the first one's
    // length.
    ASSERT_EQ(first.stars().size(), second.stars().size());
    for (std::size_t i = 0; i < first.stars().size(); ++i) {
        EXPECT_EQ(first.stars()[i].getPosition(), second.stars()[i].getPosition()) << i;
        EXPECT_EQ(first.stars()[i].getFillColor(), second.stars()[i].getFillColor()) << i;
        EXPECT_EQ(first.stars()[i].getScale(), sf::Vector2f(1.5f, 1.5f)) << i;
    }
    // The first star is a glow: 75 columns of glows and stars are interleaved.
    EXPECT_EQ(first.stars()[0].getRadius(), 5.f);
    EXPECT_EQ(first.stars()[1].getRadius(), 1.f);
    const sf::Color expectedBig(149, 69, 53, 255);
    EXPECT_EQ(first.stars()[77 + 25].getRadius(), 50.f);  // column 1, row 25
    EXPECT_EQ(first.stars()[77 + 25].getFillColor(), expectedBig);
}

TEST(Starfield, StarsAreScatteredAroundAndBeyondTheWindow) {
    const starfield field(testWindow(), 0, 1.f);
    float minX = 1e9f, minY = 1e9f, maxY = -1e9f;
    for (const star& star : field.stars()) {
        minX = std::min(minX, star.getPosition().x);
        minY = std::min(minY, star.getPosition().y);
        maxY = std::max(maxY, star.getPosition().y);
    }
    EXPECT_GE(minX, -150.f);
    EXPECT_LT(minX, -100.f);
    EXPECT_GE(minY, -150.f);
    // The row term spreads the stars 74 star heights further down.
    EXPECT_GT(maxY, 800.f + 100.f);
}

// perStep is the fall in pixels during one update of kTimePerFrame.
struct starMotionCase {
    float radius;
    float scale;
    float perStep;
};

class StarfieldMotion : public ::testing::TestWithParam<starMotionCase> {};

TEST_P(StarfieldMotion, EachKindFallsAtItsOwnSpeed) {
    const starMotionCase c = GetParam();
    starfield field(testWindow(), 2, c.scale);
    // A copy, since update moves the stars in place.
    const std::vector<star> before = field.stars();
    field.update(testWindow(), kTimePerFrame);
    int checked = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Stars at 960 or further down are left out: update sends them back up, so their change in
        // y is not a speed.
        if (before[i].getRadius() != c.radius || before[i].getPosition().y >= 960.f) continue;
        EXPECT_EQ(field.stars()[i].getPosition().x, before[i].getPosition().x);
        EXPECT_NEAR(field.stars()[i].getPosition().y - before[i].getPosition().y, c.perStep, 1e-4f);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// At scale 1 the speeds for radius 1, 5 and 50 stand as 1 to 2 to 10. Scale 2 doubles them: 1/12
// becomes 1/6 and 5/6 becomes 5/3.
INSTANTIATE_TEST_SUITE_P(Kinds, StarfieldMotion,
                         ::testing::Values(starMotionCase{1.f, 1.f, 1.f / 12.f}, starMotionCase{5.f, 1.f, 1.f / 6.f},
                                           starMotionCase{50.f, 1.f, 5.f / 6.f}, starMotionCase{1.f, 2.f, 1.f / 6.f},
                                           starMotionCase{50.f, 2.f, 5.f / 3.f}));

// In an 800 x 600 window stars come back once they are 1.2 x the width (960 pixels) down.
const float kComeBackLine = 1.2f * 800.f;

TEST(Starfield, StarsComeBackAboveTheWindowOnlyFarBelowIt) {
    starfield field(testWindow(), 1, 1.f);
    std::vector<star>& stars = field.stars();
    stars[0].setPosition(300.f, kComeBackLine);  // a glow, exactly at the line
    // One step adds 1/12, giving about 959.983, still short of 960.
    stars[1].setPosition(400.f, 959.9f);         // a small star, just above it: still falling
    stars[2].setPosition(500.f, 1500.f);         // a small star well past it
    // The radius decides how update treats a star, so this one neither falls nor comes back, even
    // at y 2000.
    stars[3].setRadius(2.f);                     // not one of the kinds: stays put
    stars[3].setPosition(10.f, 2000.f);
    field.update(testWindow(), kTimePerFrame);
    // A star at or past the line goes to y -60 however far it overshot, keeps its x and does not
    // fall in the same step.
    EXPECT_EQ(stars[0].getPosition(), sf::Vector2f(300.f, -60.f));
    EXPECT_NEAR(stars[1].getPosition().y, 959.9f + 1.f / 12.f, 1e-3f);
    EXPECT_EQ(stars[2].getPosition(), sf::Vector2f(500.f, -60.f));
    EXPECT_EQ(stars[3].getPosition(), sf::Vector2f(10.f, 2000.f));

    // Once back at the top they fall again.
    field.update(testWindow(), kTimePerFrame);
    EXPECT_NEAR(stars[0].getPosition().y, -60.f + 1.f / 6.f, 1e-4f);
}

TEST(Starfield, TheBigStarComesBackSomewhereNewInARandomColour) {
    // The seed fixes the random sequence, so the counts of different values below repeat from run
    // to run.
    thor::setRandomSeed(7);
    starfield field(testWindow(), 2, 2.f);
    star* big = nullptr;
    for (star& star : field.stars())
        if (star.getRadius() == 50.f) big = &star;
    ASSERT_NE(big, nullptr);

    std::set<int> xs;
    std::set<int> reds;
    for (int round = 0; round < 200; ++round) {
        // Back on the line, so that each of the 200 updates sends the star up again. Unlike the
        // other kinds it gets a new x.
        big->setPosition(123.f, kComeBackLine);
        field.update(testWindow(), kTimePerFrame);
        const sf::Vector2f position = big->getPosition();
        EXPECT_EQ(position.y, -60.f);
        EXPECT_GE(position.x, -200.f);  // a hundred pixels of the design, scaled
        EXPECT_LE(position.x, 800.f);
        EXPECT_EQ(position.x, std::floor(position.x));
        EXPECT_EQ(big->getFillColor().a, 255);
        xs.insert(static_cast<int>(position.x));
        reds.insert(big->getFillColor().r);
    }
    // Whole x values from -200 to 800 allow 1001 results and a red channel 256. More than 50
    // different ones show that both are drawn anew.
    EXPECT_GT(xs.size(), 50u);
    EXPECT_GT(reds.size(), 50u);
}

// With oneByOne the stars are drawn as separate shapes in the order of radius 1, 5, 50, which
// leaves the big star on top. ASSERT needs a void function, so a failed create is only reported
// here and the function runs on.
sf::Image render(const starfield& field, bool oneByOne) {
    sf::RenderTexture texture;
    EXPECT_TRUE(texture.create(800, 600));
    texture.clear(sf::Color::Black);
    if (oneByOne) {
        for (const float radius : {1.f, 5.f, 50.f})
            for (const star& star : field.stars())
                if (star.getRadius() == radius) texture.draw(star);
    } else {
        texture.draw(field);
    }
    texture.display();
    return texture.getTexture().copyToImage();
}

float distance(sf::Vector2f a, sf::Vector2f b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Uses the bounds because a circle's position is by default its top left corner, not its centre.
sf::Vector2f centreOf(const star& star) {
    const sf::FloatRect bounds = star.getGlobalBounds();
    return {bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f};
}

TEST(Starfield, DrawingShowsEveryKindOfStarWithTheBigOneOnTop) {
    starfield field(testWindow(), 2, 1.f);
    // Bring the big star into view, over a glow and a small star.
    std::vector<star>& stars = field.stars();
    stars[0].setPosition(380.f, 280.f);  // a glow
    stars[1].setPosition(395.f, 295.f);  // a small star
    star* big = nullptr;
    for (star& star : stars)
        if (star.getRadius() == 50.f) big = &star;
    ASSERT_NE(big, nullptr);
    // Radius 50 puts the centre at (400, 300). The glow's centre is near (385, 285), about 21
    // pixels away, and the small star's near (396, 296), so both are covered.
    big->setPosition(350.f, 250.f);

    const sf::Image image = render(field, false);
    EXPECT_EQ(image.getPixel(400, 300), sf::Color(149, 69, 53));

    std::vector<sf::Vector2f> others;
    for (const star& star : stars)
        if (star.getRadius() != 1.f) others.push_back(centreOf(star));
    int smallChecked = 0;
    int glowChecked = 0;
    for (const star& star : stars) {
        const sf::Vector2f centre = centreOf(star);
        // Stars also lie outside the 800 x 600 image, and getPixel does not check its coordinates.
        if (centre.x < 10.f || centre.y < 10.f || centre.x > 790.f || centre.y > 590.f) continue;
        const sf::Color pixel = image.getPixel(static_cast<unsigned>(centre.x), static_cast<unsigned>(centre.y));
        if (star.getRadius() == 1.f) {
            bool alone = true;
            // The distance of 60 is the big star's radius plus a margin of 10, so no glow or big
            // star lights the pixel.
            for (const sf::Vector2f& other : others) alone = alone && distance(centre, other) > 60.f;
            if (!alone) continue;
            EXPECT_GT(pixel.r, 120) << centre.x << ", " << centre.y;
            EXPECT_EQ(pixel.r, pixel.g);
            EXPECT_EQ(pixel.g, pixel.b);
            ++smallChecked;
        } else if (star.getRadius() == 5.f && distance(centre, {400.f, 300.f}) > 60.f) {
            EXPECT_GE(pixel.b, 90) << centre.x << ", " << centre.y;
            ++glowChecked;
        }
    }
    EXPECT_GT(smallChecked, 100);
    EXPECT_GT(glowChecked, 3);

    // Empty sky stays black: a point well away from every star.
    int darkChecked = 0;
    // The steps give 17 rows of 20 points, 340 in all. The half pixel below measures from the
    // pixel's centre.
    for (unsigned y = 5; y < 600; y += 37) {
        for (unsigned x = 5; x < 800; x += 41) {
            bool empty = true;
            for (const star& star : stars)
                empty = empty && distance(centreOf(star), sf::Vector2f(x + 0.5f, y + 0.5f)) > star.getRadius() + 3.f;
            if (!empty) continue;
            EXPECT_EQ(image.getPixel(x, y), sf::Color::Black) << x << ", " << y;
            ++darkChecked;
        }
    }
    EXPECT_GT(darkChecked, 50);
}

TEST(Starfield, BatchedDrawingIsAsBrightAsDrawingEachStar) {
    const starfield field(testWindow(), 2, 1.f);
    const sf::Image batched = render(field, false);
    const sf::Image single = render(field, true);
    // Total light is compared rather than single pixels, so star edges may differ as long as the
    // sums agree within a quarter.
    double batchedSum = 0, singleSum = 0;
    for (unsigned y = 0; y < 600; ++y) {
        for (unsigned x = 0; x < 800; ++x) {
            const sf::Color a = batched.getPixel(x, y);
            const sf::Color b = single.getPixel(x, y);
            batchedSum += a.r + a.g + a.b;
            singleSum += b.r + b.g + b.b;
        }
    }
    EXPECT_NEAR(batchedSum / singleSum, 1.0, 0.25);
}

}  // namespace
}  // namespace korvane
