#include "app/shell.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using namespace korvane;

struct routeCase {
    unsigned screen;
    int result;
    std::optional<unsigned> next;
};

class screenRoutes : public ::testing::TestWithParam<routeCase> {};

TEST_P(screenRoutes, leadWhereTheResultSays) {
    EXPECT_EQ(nextScreen(GetParam().screen, GetParam().result), GetParam().next)
        << "screen " << GetParam().screen << " result " << GetParam().result;
}

INSTANTIATE_TEST_SUITE_P(
    table, screenRoutes,
    ::testing::Values(routeCase{kMenu, 2, kLevel}, routeCase{kMenu, 3, kInfo}, routeCase{kMenu, 4, kOptions},
                      routeCase{kMenu, 5, kQuit}, routeCase{kInfo, 2, kMenu}, routeCase{kOptions, 2, kMenu},
                      routeCase{kLevel, 5, kMenu}, routeCase{kLevel, 3, kDefeat}, routeCase{kLevel, 4, kVictory},
                      routeCase{kVictory, 2, kMenu}, routeCase{kDefeat, 2, kMenu},
                      // Results the table does not name run the same screen again.
                      routeCase{kMenu, 1, std::nullopt}, routeCase{kMenu, 6, std::nullopt},
                      routeCase{kInfo, 1, std::nullopt}, routeCase{kOptions, 0, std::nullopt},
                      routeCase{kLevel, 2, std::nullopt}, routeCase{kVictory, 1, std::nullopt},
                      routeCase{kDefeat, 3, std::nullopt}));

TEST(screenTitles, nameEachScreen) {
    EXPECT_STREQ(screenTitle(kIntro), "Intro");
    EXPECT_STREQ(screenTitle(kMenu), "Menu");
    EXPECT_STREQ(screenTitle(kInfo), "Info");
    EXPECT_STREQ(screenTitle(kOptions), "Options");
    EXPECT_STREQ(screenTitle(kLevel), "Level");
    EXPECT_STREQ(screenTitle(kVictory), "You Win!");
    EXPECT_STREQ(screenTitle(kDefeat), "You Lose!");
    EXPECT_STREQ(screenTitle(kQuit), "");
}

TEST(gameEntry, anEscapingExceptionIsReportedAsAFailure) {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(guardedMain([] { throw std::runtime_error("output stream error"); }), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "output stream error\n");
    EXPECT_EQ(guardedMain([] {}), 0);
}

TEST(gameEntry, startGameDoesNothingOnceStarted) {
    gameState = kMenu;
    startGame();
    EXPECT_EQ(gameState, kMenu);
    EXPECT_FALSE(mainWindow().isOpen());
    gameState = kNotStarted;
}

}  // namespace
