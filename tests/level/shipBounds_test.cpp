// The ship's bounds at every size and shape: flown into each edge of the band it may move in,
// it keeps at least as much of itself in the field as on the design's 800 x 600 screen.

#include "level/levelRig.hpp"

#include <gtest/gtest.h>
#include <SFML/Window/Keyboard.hpp>

#include <algorithm>
#include <array>
#include <string>

namespace korvane {
namespace {

using testing::levelRig;

// The share of a span that lies between 0 and `extent`.
float shareInside(float start, float length, float extent) {
    const float inside = std::min(start + length, extent) - std::max(start, 0.f);
    return std::max(inside, 0.f) / length;
}

// How much of the ship stays in the field with each key held until it stops: left, right, up,
// down. The formation's shots are taken away as they come, so none hits.
std::array<float, 4> shipSharesAtBounds(sf::Vector2u screen) {
    levelRig rig(testing::levelSettings{}, screen);
    EXPECT_TRUE(rig.start());
    rig.skipIntros();
    const sf::FloatRect field = rig.level->field();
    std::array<float, 4> shares{};
    const sf::Keyboard::Key keys[] = {sf::Keyboard::Left, sf::Keyboard::Right, sf::Keyboard::Up, sf::Keyboard::Down};
    for (std::size_t i = 0; i < 4; ++i) {
        rig.press(keys[i]);
        for (int step = 0; step < 140; ++step) {
            rig.level->formationToSetUp().m_shots.clear();
            rig.play(1);
        }
        rig.release(keys[i]);
        const sf::FloatRect ship = rig.level->ship().m_sprite.getGlobalBounds();
        shares[i] =
            i < 2 ? shareInside(ship.left, ship.width, field.width) : shareInside(ship.top, ship.height, field.height);
    }
    return shares;
}

TEST(ShipBounds, NoSizeCutsOffMoreOfTheShipThanTheDesign) {
    const std::array<float, 4> design = shipSharesAtBounds({800, 600});
    EXPECT_LT(design[0], 1.f);  // the design lets the ship leave part of itself past the left edge
    const sf::Vector2u sizes[] = {{640, 480},   {1366, 768},  {1920, 1080}, {2560, 1080},
                                  {3440, 1440}, {3840, 2160}, {1080, 1920}};
    for (const sf::Vector2u size : sizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        const std::array<float, 4> shares = shipSharesAtBounds(size);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_GE(shares[i], design[i] - 0.01f) << "edge " << i;
    }
}

// The ship's picture as drawn, and the size its band is measured in.
struct shipSizes {
    sf::Vector2f drawn;
    sf::Vector2f measured;
};

shipSizes shipSizesOn(sf::Vector2u screen) {
    levelRig rig(testing::levelSettings{}, screen);
    EXPECT_TRUE(rig.start());
    const sf::FloatRect ship = rig.level->ship().m_sprite.getGlobalBounds();
    return {{ship.width, ship.height}, rig.level->shipSize()};
}

// The ship grows as the other pictures do, by its field's stretch (the width's scale, at most
// 4/3 of the height's), and its band is measured in that size: on the shapes wider than 4:3 the
// stretch is more than the height's scale.
TEST(ShipBounds, TheShipGrowsByTheStretchOfItsField) {
    const shipSizes design = shipSizesOn({800, 600});
    ASSERT_GT(design.drawn.x, 0.f);
    EXPECT_EQ(design.measured, design.drawn);
    const struct {
        sf::Vector2u screen;
        float stretch;
    } cases[] = {
        {{1920, 1080}, 2.4f},  // the height's scale is 1.8
        {{1920, 1200}, 2.4f},  // 2
        {{2560, 1080}, 2.4f},  // a 1920 x 1080 field
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        const shipSizes sizes = shipSizesOn(c.screen);
        EXPECT_FLOAT_EQ(sizes.drawn.x, design.drawn.x * c.stretch);
        EXPECT_FLOAT_EQ(sizes.drawn.y, design.drawn.y * c.stretch);
        EXPECT_FLOAT_EQ(sizes.measured.x, design.measured.x * c.stretch);
        EXPECT_FLOAT_EQ(sizes.measured.y, design.measured.y * c.stretch);
    }
}

}  // namespace
}  // namespace korvane
