#include "thor/Shapes/ConcaveShape.hpp"
#include "thor/Shapes/Triangulation.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using outline = std::vector<sf::Vector2f>;

// Shoelace sum over the edges, with the modulo joining the last point to the first. The sign tells
// the turning direction: the unit square (0, 0), (1, 0), (1, 1), (0, 1) gives 2, and reversed it
// gives -2. An empty outline gives 0 without reaching the modulo.
double twiceSignedArea(const outline& points) {
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const sf::Vector2f& a = points[i];
        const sf::Vector2f& b = points[(i + 1) % points.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

// Even-odd crossing test.
bool contains(const outline& points, sf::Vector2f p) {
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too. With no
    // points size() - 1 wraps around, but the loop body is not entered.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const sf::Vector2f& a = points[i];
        const sf::Vector2f& b = points[j];
        // Counts the edges crossed by a ray from p towards larger x. A horizontal edge fails the
        // first test, so the divisor is not zero when the division runs. For p (1, 1) in a square
        // from (0, 0) to (2, 2), the side at x = 2 counts and the side at x = 0 does not, so
        // inside flips once.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

outline reversed(outline points) {
    std::reverse(points.begin(), points.end());
    return points;
}

// The level's pause corners, for a 400 x 200 panel.
outline pauseCornerA(float w = 400.f, float h = 200.f) {
    // At 400 x 200 these are (400, 200), (300, 200), (360, 190) and (400, 160); the third point is
    // the dent that makes the outline concave.
    return {{w, h}, {0.75f * w, h}, {0.9f * w, 0.95f * h}, {w, 0.8f * h}};
}
outline pauseCornerB(float w = 400.f, float h = 200.f) {
    // At 400 x 200 the points (160, 25), (133.3, 20) and (50, 33.3) edge the notch, leaving a
    // strip along the top and a band down the left side.
    return {{0, 0},           {0.5f * w, 0}, {w / 2.5f, 0.125f * h}, {w / 3.f, h / 10.f}, {0.125f * w, h / 6.f},
            {0.0625f * w, h}, {0, h}};
}
// The info screen's text panel in a W x H window.
outline textPanel(float W = 800.f, float H = 600.f) {
    // The second, fourth and seventh points pull in the top, right and left sides.
    return {{W / 6.5f, H / 5.f},   {W / 3.5f, H / 4.f}, {W / 1.25f, H / 6.f}, {W / 1.3f, H / 1.5f},
            {W / 1.25f, H / 1.1f}, {W / 7.f, H / 1.1f}, {W / 6.f, H / 2.f}};
}
outline fivePointedStar() {
    outline star;
    for (int i = 0; i < 10; ++i) {
        // Tips at radius 100 alternate with inner corners at 38, a tenth of a turn apart. The
        // first tip is (0, -100), the top on a screen where y grows downwards, and the inner
        // corners are reflex.
        const float radius = i % 2 == 0 ? 100.f : 38.f;
        const float angle = -1.5707964f + 3.1415927f * static_cast<float>(i) / 5.f;
        star.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}

struct triangulationCase {
    std::string name;
    outline points;
};

void PrintTo(const triangulationCase& sample, std::ostream* out) { *out << sample.name; }

class triangulation : public ::testing::TestWithParam<triangulationCase> {};

// A simple polygon of n points needs at most n - 2 triangles, fewer when repeated or straight-line
// points add nothing. Equal total area alone could hide an overlap that makes up for a gap, so
// each triangle must also turn the same way as the polygon and have its centre inside it.
TEST_P(triangulation, trianglesTileThePolygonExactly) {
    const outline& points = GetParam().points;
    const std::vector<sf::Vector2f> corners = thor::triangulateSimplePolygon(points);
    ASSERT_EQ(corners.size() % 3, 0u);
    // The unsigned subtraction needs at least two points; the smallest case below has four.
    ASSERT_LE(corners.size(), 3 * (points.size() - 2));

    const double polygonArea = twiceSignedArea(points) / 2.0;
    double covered = 0.0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const outline triangle{corners[i], corners[i + 1], corners[i + 2]};
        const double area = twiceSignedArea(triangle) / 2.0;
        // The product is negative when the two signs differ, so the check works for both windings.
        // A flat triangle gives 0 and passes.
        EXPECT_GE(area * polygonArea, 0.0) << "triangle " << i / 3 << " is turned the wrong way";
        covered += std::abs(area);
        const sf::Vector2f centre = (triangle[0] + triangle[1] + triangle[2]) / 3.f;
        // The centre of a nearly flat triangle can lie on the outline itself, where contains may
        // answer either way.
        if (std::abs(area) > 1e-3) {
            EXPECT_TRUE(contains(points, centre)) << "triangle " << i / 3 << " lies outside";
        }
    }
    // The tolerance grows with the polygon: pauseCornerA covers 1300 square units, so rounding may
    // cost 0.13.
    EXPECT_NEAR(covered, std::abs(polygonArea), 1e-4 * std::abs(polygonArea));
}

// The names become part of the test names, so they must be unique and hold just letters, digits or
// underscores. Worked out by hand, the collinear L covers 12 square units, and the comb, a bar of
// 20 with three teeth of 16, covers 68.
INSTANTIATE_TEST_SUITE_P(
    thorConcaveShape, triangulation,
    ::testing::Values(
        triangulationCase{"pauseCornerA", pauseCornerA()}, triangulationCase{"pauseCornerB", pauseCornerB()},
        triangulationCase{"pauseCornerBReversed", reversed(pauseCornerB())},
        triangulationCase{"pauseCornerBWide", pauseCornerB(1600.f, 300.f)}, triangulationCase{"textPanel", textPanel()},
        triangulationCase{"textPanelReversed", reversed(textPanel())}, triangulationCase{"star", fivePointedStar()},
        triangulationCase{"starReversed", reversed(fivePointedStar())},
        // an L whose sides carry extra points on straight lines and a repeated point
        triangulationCase{"collinearL",
                          {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {3, 2}, {2, 2}, {2, 2}, {2, 4}, {0, 4}, {0, 1}}},
        triangulationCase{
            "comb",
            {{0, 0}, {10, 0}, {10, 10}, {8, 10}, {8, 2}, {6, 2}, {6, 10}, {4, 10}, {4, 2}, {2, 2}, {2, 10}, {0, 10}}}),
    [](const ::testing::TestParamInfo<triangulationCase>& info) { return info.param.name; });

TEST(thorConcaveShape, degenerateOrCrossingOutlinesEndSafely) {
    // Fewer than three points, points on one line and a single repeated point enclose no area, so
    // there is nothing to return.
    EXPECT_TRUE(thor::triangulateSimplePolygon({}).empty());
    EXPECT_TRUE(thor::triangulateSimplePolygon({{1, 1}, {5, 1}}).empty());
    EXPECT_TRUE(thor::triangulateSimplePolygon({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
    EXPECT_TRUE(thor::triangulateSimplePolygon({{4, 4}, {4, 4}, {4, 4}}).empty());

    // Points set one by one pass through crossing outlines: they must not hang or overflow.
    const outline bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    // The two halves turn in opposite directions and their signed areas cancel to 0, so the sign
    // gives no winding to go by. The limit of two triangles, six corners, must still hold.
    EXPECT_LE(thor::triangulateSimplePolygon(bowTie).size(), 6u);
    outline pentagram;
    for (int i = 0; i < 5; ++i) {
        // Each step turns 144 degrees, skipping one corner of a regular pentagon, so the sides
        // cross. Five points allow three triangles, nine corners.
        const float angle = 4.f * 3.1415927f * static_cast<float>(i) / 5.f;
        pentagram.emplace_back(100.f * std::cos(angle), 100.f * std::sin(angle));
    }
    EXPECT_LE(thor::triangulateSimplePolygon(pentagram).size(), 9u);
}

TEST(thorConcaveShape, boundsCoverPointsOutlineAndTransform) {
    thor::ConcaveShape shape;
    shape.setPointCount(4);
    const outline corner = pauseCornerA();
    for (std::size_t i = 0; i < corner.size(); ++i) shape.setPoint(i, corner[i]);
    EXPECT_EQ(shape.getPointCount(), 4u);
    EXPECT_EQ(shape.getPoint(2), corner[2]);
    // The points span 300 to 400 in x and 160 to 200 in y; the dent at (360, 190) lies within that
    // and does not count.
    EXPECT_EQ(shape.getLocalBounds(), sf::FloatRect(300.f, 160.f, 100.f, 40.f));

    shape.setPosition(10.f, 20.f);
    EXPECT_EQ(shape.getGlobalBounds(), sf::FloatRect(310.f, 180.f, 100.f, 40.f));

    // The outline grows the bounds outwards on every straight side.
    thor::ConcaveShape square;
    square.setPointCount(4);
    // The signed area is negative in this order, unlike that of pauseCornerA, yet the outline has
    // to go outwards here as well: 2 more on each side turns 10 into 14.
    square.setPoint(0, {0.f, 0.f});
    square.setPoint(1, {0.f, 10.f});
    square.setPoint(2, {10.f, 10.f});
    square.setPoint(3, {10.f, 0.f});
    square.setOutlineThickness(2.f);
    const sf::FloatRect bounds = square.getLocalBounds();
    EXPECT_NEAR(bounds.left, -2.f, 1e-4f);
    EXPECT_NEAR(bounds.top, -2.f, 1e-4f);
    EXPECT_NEAR(bounds.width, 14.f, 1e-4f);
    EXPECT_NEAR(bounds.height, 14.f, 1e-4f);
}

TEST(thorConcaveShape, takesOverAConvexShape) {
    // Origin, rotation and an unequal scale are set together so that a lost one shows. With its
    // outline the rectangle measures 46 x 26; doubling x and turning by 90 degrees gives 26 x 92
    // around (100, 50), with its top left corner at (87, 4).
    sf::RectangleShape rectangle({40.f, 20.f});
    rectangle.setFillColor(sf::Color(1, 2, 3, 4));
    rectangle.setOutlineColor(sf::Color(5, 6, 7, 8));
    rectangle.setOutlineThickness(3.f);
    rectangle.setOrigin(20.f, 10.f);
    rectangle.setPosition(100.f, 50.f);
    rectangle.setRotation(90.f);
    rectangle.setScale(2.f, 1.f);

    const thor::ConcaveShape shape(rectangle);
    ASSERT_EQ(shape.getPointCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(shape.getPoint(i), rectangle.getPoint(i));
    EXPECT_EQ(shape.getFillColor(), sf::Color(1, 2, 3, 4));
    EXPECT_EQ(shape.getOutlineColor(), sf::Color(5, 6, 7, 8));
    EXPECT_EQ(shape.getOutlineThickness(), 3.f);
    EXPECT_EQ(shape.getTransform(), rectangle.getTransform());
    const sf::FloatRect expected = rectangle.getGlobalBounds();
    const sf::FloatRect actual = shape.getGlobalBounds();
    EXPECT_NEAR(actual.left, expected.left, 1e-3f);
    EXPECT_NEAR(actual.top, expected.top, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// ---- drawing (needs a display) ----

thor::ConcaveShape shapeOf(const outline& points, const sf::Color& fill) {
    thor::ConcaveShape shape;
    // The count comes first, so that each index below refers to an existing point.
    shape.setPointCount(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) shape.setPoint(i, points[i]);
    shape.setFillColor(fill);
    return shape;
}

// One render texture for every drawing test, kept for the whole program: the software
// OpenGL driver leaks a little with every context it tears down.
sf::RenderTexture& canvas() {
    static sf::RenderTexture* const texture = [] {
        auto* made = new sf::RenderTexture;
        EXPECT_TRUE(made->create(400, 300));
        return made;
    }();
    return *texture;
}

// The drawing on a black 400 x 300 canvas.
sf::Image render(const sf::Drawable& drawable, sf::RenderStates states = sf::RenderStates::Default) {
    sf::RenderTexture& target = canvas();
    // Other tests' textures come and go in contexts shared with this one: start from a known
    // state rather than the target's memory of what it last bound.
    target.resetGLStates();
    target.clear(sf::Color::Black);
    target.draw(drawable, states);
    target.display();
    return target.getTexture().copyToImage();
}

// The pixel is a place on the canvas, after the shape's position has been applied.
struct probe {
    sf::Vector2u pixel;
    bool filled;
};

struct drawingCase {
    std::string name;
    outline points;
    sf::Vector2f position;
    std::vector<probe> probes;
};

void PrintTo(const drawingCase& sample, std::ostream* out) { *out << sample.name; }

class concaveDrawing : public ::testing::TestWithParam<drawingCase> {};

TEST_P(concaveDrawing, fillsInsideButNotTheNotches) {
    const drawingCase& sample = GetParam();
    thor::ConcaveShape shape = shapeOf(sample.points, sf::Color(255, 0, 255, 255));
    shape.setPosition(sample.position);
    const sf::Image image = render(shape);
    for (const probe& check : sample.probes) {
        const sf::Color seen = image.getPixel(check.pixel.x, check.pixel.y);
        // Exact colours can be compared because the fill is opaque and the probes stay a few
        // pixels clear of the edges.
        EXPECT_EQ(seen, check.filled ? sf::Color(255, 0, 255, 255) : sf::Color::Black)
            << "pixel (" << check.pixel.x << ", " << check.pixel.y << ")";
    }
}

// Pixel (110, 120) is (100, 100) in corner B's own coordinates. The hull's slanted side passes x =
// 112.5 at that height, but the left band ends at x = 40, so filling the outline as if it were
// convex would colour this pixel.
INSTANTIATE_TEST_SUITE_P(thorConcaveShapeDrawing, concaveDrawing,
                         ::testing::Values(
                             // Corner B at 400 x 200, moved by (10, 20): the panel's notch lies inside its hull.
                             drawingCase{"pauseCornerB",
                                         pauseCornerB(),
                                         {10.f, 20.f},
                                         {{{15, 25}, true},     // near the square corner
                                          {{150, 30}, true},    // under the top edge, above the notch
                                          {{30, 200}, true},    // down the left band
                                          {{110, 120}, false},  // the notch, inside the hull
                                          {{153, 60}, false},   // just under the inner spike
                                          {{5, 25}, false}}},   // left of the shape: the position counts
                             drawingCase{
                                 "pauseCornerBReversed",
                                 reversed(pauseCornerB()),
                                 {10.f, 20.f},
                                 {{{15, 25}, true}, {{150, 30}, true}, {{110, 120}, false}, {{153, 60}, false}}},
                             // The text panel at half size: its top, left and right sides are dented.
                             drawingCase{"textPanel",
                                         textPanel(400.f, 300.f),
                                         {0.f, 0.f},
                                         {{{200, 150}, true},   // the middle
                                          {{70, 65}, true},     // its first corner's inside
                                          {{114, 67}, false},   // above the dent in the top side
                                          {{62, 150}, false},   // left of the dent in the left side
                                          {{315, 200}, false},  // right of the dent in the right side
                                          {{300, 260}, true}}}),
                         [](const ::testing::TestParamInfo<drawingCase>& info) { return info.param.name; });

TEST(thorConcaveShapeDrawing, changesAfterDrawingAreShownAndTheRenderStatesApply) {
    thor::ConcaveShape shape = shapeOf({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, sf::Color::Red);
    // Drawing once before the changes matters: whatever was prepared for the first picture must
    // not survive into the next.
    EXPECT_EQ(render(shape).getPixel(20, 20), sf::Color::Red);

    shape.setFillColor(sf::Color::Green);
    shape.setPoint(2, {90, 90});  // the square becomes a kite reaching the far corner
    const sf::Image changed = render(shape);
    EXPECT_EQ(changed.getPixel(20, 20), sf::Color::Green);
    EXPECT_EQ(changed.getPixel(80, 80), sf::Color::Green);

    shape.setOutlineThickness(5.f);
    shape.setOutlineColor(sf::Color::Blue);
    sf::RenderStates shifted;
    shifted.transform.translate(5.f, 5.f);
    const sf::Image outlined = render(shape, shifted);
    // The shift makes this (20, 20) in the shape's own coordinates, well inside the fill.
    EXPECT_EQ(outlined.getPixel(25, 25), sf::Color::Green);
    // Unshifted, the fill would cover (2, 25); shifted, the outline does.
    EXPECT_EQ(outlined.getPixel(2, 25), sf::Color::Blue);
    // This is (-3, 90) in the shape's coordinates: within the bounding box of the outlined kite,
    // but far below its left side, which ends at y = 40.
    EXPECT_EQ(outlined.getPixel(2, 95), sf::Color::Black);
}

}  // namespace
