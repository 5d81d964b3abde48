// The box test every shot is tested with: its edges and corners count as inside.

#include "objects/hitBox.hpp"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

struct boxCase {
    const char* name;
    sf::Vector2f at;
    bool inside;
};

class InsideBox : public ::testing::TestWithParam<boxCase> {};

// The box from (10, 20), 30 wide and 40 high.
TEST_P(InsideBox, CountsTheEdgesAsInside) {
    EXPECT_EQ(insideBox(GetParam().at, {10.f, 20.f}, {30.f, 40.f}), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(
    Points, InsideBox,
    ::testing::Values(boxCase{"Middle", {25.f, 40.f}, true}, boxCase{"TopLeftCorner", {10.f, 20.f}, true},
                      boxCase{"BottomRightCorner", {40.f, 60.f}, true}, boxCase{"LeftOfTheBox", {9.99f, 40.f}, false},
                      boxCase{"RightOfTheBox", {40.01f, 40.f}, false}, boxCase{"AboveTheBox", {25.f, 19.99f}, false},
                      boxCase{"BelowTheBox", {25.f, 60.01f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvane
