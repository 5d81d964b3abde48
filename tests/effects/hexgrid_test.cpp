/*
 * Checks the hexagon grid's layout, its colours for each type and its drawing. The tests build
 * grids for a chosen type and screen scale and read the cells back through hexagons(), so they
 * depend on the order in which the cells are stored. The last test renders the same grid twice, as
 * one drawable and cell by cell, and compares the pixels.
 */
#include "effects/hexgrid.hpp"

#include "support/testWindow.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/RenderTexture.hpp>

#include <cstdlib>

namespace korvane {
namespace {

using testing::testWindow;

// A screen of the design's shape, `scale` times as big.
screenScale designScreen(float scale) { return screenScale({800.f * scale, 600.f * scale}); }

// The cells are stored column after column, twelve to each, so column 2, row 1 is index 25.
// Nothing checks the range: row 12 would quietly give the first cell of the next column.
const sf::ConvexShape& cell(const hexgrid& grid, int column, int row) { return grid.hexagons()[column * 12 + row]; }

TEST(Hexgrid, LaysOutTwelveColumnsOfTwelveWithOddColumnsHalfACellHigher) {
    // The same positions are expected for every type tried here, so the type must not affect the
    // layout.
    for (const int type : {0, 1, 7}) {
        hexgrid grid(testWindow(), type, designScreen(1.f));
        EXPECT_EQ(grid.hexagons().size(), 144u);
        grid.update(testWindow(), sf::seconds(1.f));
        // The steps follow from the cell's size, 104.62 by 90.60 at scale 1: columns lie 0.8 of a
        // width apart (83.70), rows 1.1 heights (99.66), and an odd column is raised by half a
        // height (45.30).
        EXPECT_NEAR(cell(grid, 1, 0).getPosition().x, 83.70f, 0.01f);
        EXPECT_NEAR(cell(grid, 1, 0).getPosition().y, -45.30f, 0.01f);
        EXPECT_NEAR(cell(grid, 2, 1).getPosition().x, 167.39f, 0.01f);
        EXPECT_NEAR(cell(grid, 2, 1).getPosition().y, 99.66f, 0.01f);
    }
}

TEST(Hexgrid, CellsSitHalfACellUpAndLeftOfTheirPositions) {
    const hexgrid grid(testWindow(), 0, designScreen(2.f));
    const sf::ConvexShape& hexagon = cell(grid, 0, 0);
    // SFML's bounds take in a shape's outline as well as its fill, so the sizes below are those of
    // the whole drawn cell.
    const sf::FloatRect bounds = hexagon.getGlobalBounds();
    EXPECT_NEAR(bounds.width, 2 * 104.62f, 0.02f);
    EXPECT_NEAR(bounds.height, 2 * 90.60f, 0.02f);
    // The centre lies s * (52.31, 45.30), half the cell on the screen, above and left of the
    // position.
    EXPECT_NEAR(bounds.left + bounds.width / 2, -2 * 52.31f, 0.05f);
    EXPECT_NEAR(bounds.top + bounds.height / 2, -2 * 45.30f, 0.05f);
}

struct colourCase {
    int type;
    int column;
    int row;
    sf::Color fill;
    sf::Color outline;
};

class HexgridColours : public ::testing::TestWithParam<colourCase> {};

// In type 1, the cell at column 2, row 0 expects the outline 200, 200, 200, as at column 1, row 1,
// and not the 200, 20, 0 of its row neighbour at column 1, row 0. Column 0 has no odd column
// before it and shows kDarkRed.
TEST_P(HexgridColours, EvenColumnsCarryTheOutlineOfTheCellBefore) {
    const colourCase c = GetParam();
    const hexgrid grid(testWindow(), c.type, designScreen(1.f));
    EXPECT_EQ(cell(grid, c.column, c.row).getFillColor(), c.fill);
    EXPECT_EQ(cell(grid, c.column, c.row).getOutlineColor(), c.outline);
}

const sf::Color kRed(255, 0, 0, 100);
// Expected as the outline in column 0 of each type tested, and, together with the kRed fill, for
// types 7 and -1.
const sf::Color kDarkRed(100, 0, 0, 100);
const sf::Color kWhite(255, 255, 255, 100);

INSTANTIATE_TEST_SUITE_P(Types, HexgridColours,
                         ::testing::Values(colourCase{1, 1, 0, {255, 55, 0, 100}, {200, 20, 0, 255}},
                                           colourCase{1, 1, 1, kWhite, {200, 200, 200, 255}},
                                           colourCase{1, 0, 1, {0, 255, 255, 100}, kDarkRed},
                                           colourCase{1, 2, 0, {0, 255, 0, 100}, {200, 200, 200, 255}},
                                           colourCase{1, 10, 5, {0, 255, 255, 100}, {200, 200, 200, 255}},
                                           colourCase{0, 0, 7, kWhite, kDarkRed},
                                           colourCase{0, 4, 3, kWhite, {255, 255, 255, 200}},
                                           colourCase{0, 11, 11, kWhite, {255, 255, 255, 200}},
                                           colourCase{2, 0, 0, {0, 255, 0, 100}, kDarkRed},
                                           colourCase{2, 6, 2, {0, 255, 0, 100}, {0, 200, 0, 200}},
                                           colourCase{3, 8, 9, {0, 255, 255, 100}, {0, 200, 200, 200}},
                                           colourCase{3, 3, 0, {0, 255, 255, 100}, {0, 200, 200, 200}},
                                           colourCase{7, 5, 4, kRed, kDarkRed}, colourCase{-1, 0, 0, kRed, kDarkRed}));

TEST(Hexgrid, WhiteGridColoursEveryCellAlike) {
    const hexgrid grid(testWindow(), 0, designScreen(1.f));
    for (int column = 0; column < 12; ++column) {
        for (int row = 0; row < 12; ++row) {
            EXPECT_EQ(cell(grid, column, row).getFillColor(), kWhite);
            EXPECT_EQ(cell(grid, column, row).getOutlineColor(),
                      column == 0 ? kDarkRed : sf::Color(255, 255, 255, 200));
        }
    }
}

// Draws the grid onto a texture of its own and returns the pixels. The checks inside are EXPECT
// and not ASSERT, because ASSERT needs a function that returns nothing.
sf::Image render(const hexgrid& grid, bool oneByOne, unsigned width, unsigned height) {
    sf::RenderTexture texture;
    EXPECT_TRUE(texture.create(width, height));
    texture.clear(sf::Color(10, 20, 30));
    if (oneByOne) {
        for (const sf::ConvexShape& hexagon : grid.hexagons()) texture.draw(hexagon);
    } else {
        texture.draw(grid);
    }
    // Finishes the drawing; the texture must not be read before this.
    texture.display();
    return texture.getTexture().copyToImage();
}

// The grid goes out as one batch; it must cover exactly what the cells drawn one by one do.
TEST(Hexgrid, BatchedDrawingMatchesDrawingEachCell) {
    // The sizes come to 800 x 600 and 1920 x 1440.
    for (const float scale : {1.f, 2.4f}) {
        const hexgrid grid(testWindow(), 1, designScreen(scale));
        const unsigned width = static_cast<unsigned>(800 * scale);
        const unsigned height = static_cast<unsigned>(600 * scale);
        const sf::Image batched = render(grid, false, width, height);
        const sf::Image single = render(grid, true, width, height);
        // Counts pixels whose red, green and blue differ by more than 3 in sum; alpha is not
        // compared. Fewer than one pixel in 2000 may do so: under 240 at scale 1 and under 1382 at
        // 2.4.
        int differing = 0;
        for (unsigned y = 0; y < height; ++y) {
            for (unsigned x = 0; x < width; ++x) {
                const sf::Color a = batched.getPixel(x, y);
                const sf::Color b = single.getPixel(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 3) ++differing;
            }
        }
        // A few edge pixels may round the other way.
        EXPECT_LT(differing, static_cast<int>(width * height / 2000)) << scale;
    }
}

}  // namespace
}  // namespace korvane
