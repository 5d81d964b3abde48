#include "app/shell.hpp"

#include "base/screenResults.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using namespace korvane;

TEST(gameFlow, theMenuLeadsWhereItsButtonsSay) {
    EXPECT_EQ(nextScreen(kMenu, kMenuPlay), kLevel);
    EXPECT_EQ(nextScreen(kMenu, kMenuInfo), kInfo);
    EXPECT_EQ(nextScreen(kMenu, kMenuOptions), kOptions);
    EXPECT_EQ(nextScreen(kMenu, kMenuQuit), kQuit);
}

TEST(gameFlow, theLevelEndsInVictoryDefeatOrBackAtTheMenu) {
    EXPECT_EQ(nextScreen(kLevel, kLevelWon), kVictory);
    EXPECT_EQ(nextScreen(kLevel, kLevelLost), kDefeat);
    EXPECT_EQ(nextScreen(kLevel, kLevelLeft), kMenu);
}

// A run chosen on the info screen's Scores tab is watched, then the tab comes back.
TEST(gameFlow, aRunChosenOnTheScoresTabIsWatchedAndTheTabComesBack) {
    EXPECT_EQ(nextScreen(kInfo, kWatchRun), kReplay);
    EXPECT_EQ(nextScreen(kReplay, kBackToMenu), kInfo);
    EXPECT_STREQ(screenTitle(kReplay), "Replay");
}

// The controls screen opens from the options screen and from the Controls tab, and goes back
// to the one it came from.
TEST(gameFlow, theControlsScreenGoesBackWhereItWasOpened) {
    EXPECT_EQ(nextScreen(kOptions, kOpenControls), kControls);
    EXPECT_EQ(nextScreen(kInfo, kOpenControls), kControls);
    EXPECT_EQ(nextScreen(kControls, kControlsToOptions), kOptions);
    EXPECT_EQ(nextScreen(kControls, kControlsToInfo), kInfo);
    EXPECT_STREQ(screenTitle(kControls), "Controls");
}

// kReplay and kLevel are not in the list: the same kBackToMenu leads from kReplay to kInfo, and
// from kLevel it is no result at all.
TEST(gameFlow, everyOtherScreenGoesBackToTheMenu) {
    for (const unsigned screen : {kInfo, kOptions, kVictory, kDefeat})
        EXPECT_EQ(nextScreen(screen, kBackToMenu), kMenu) << "screen " << screen;
}

// A screen that ends with a result it does not give (still running, never started, another
// screen's) runs again.
TEST(gameFlow, aResultTheScreenDoesNotGiveRunsItAgain) {
    // The "+ 1" entries lie just past a result the screen does accept, so a range check that is
    // one too wide fails here.
    const struct {
        unsigned screen;
        int result;
    } cases[] = {
        {kMenu, kResultRunning}, {kMenu, kMenuQuit + 1},     {kInfo, kResultRunning},    {kOptions, kResultNotRun},
        {kLevel, kBackToMenu},   {kVictory, kResultRunning}, {kDefeat, kBackToMenu + 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextScreen(c.screen, c.result), std::nullopt) << "screen " << c.screen << " result " << c.result;
}

// One player's way through the game from the menu, with the window title at each screen.
TEST(screenTitles, nameEachScreenOnTheWayThroughAGame) {
    EXPECT_STREQ(screenTitle(kIntro), "Intro");
    EXPECT_STREQ(screenTitle(kMenu), "Menu");
    const struct {
        int result;
        const char* title;
    } steps[] = {
        {kMenuInfo, "Info"},   {kBackToMenu, "Menu"}, {kMenuOptions, "Options"}, {kBackToMenu, "Menu"},
        {kMenuPlay, "Level"},  {kLevelLeft, "Menu"},  {kMenuPlay, "Level"},      {kLevelWon, "You Win!"},
        {kBackToMenu, "Menu"}, {kMenuPlay, "Level"},  {kLevelLost, "You Lose!"}, {kBackToMenu, "Menu"},
        {kMenuQuit, ""},
    };
    unsigned screen = kMenu;
    for (const auto& step : steps) {
        const std::optional<unsigned> next = nextScreen(screen, step.result);
        // Has to be fatal: the next line reads the optional, and every later step depends on the
        // screen reached here.
        ASSERT_TRUE(next.has_value()) << "screen " << screen << " result " << step.result;
        screen = *next;
        EXPECT_STREQ(screenTitle(screen), step.title) << "screen " << screen;
    }
    EXPECT_EQ(screen, kQuit);
}

TEST(gameEntry, anEscapingExceptionIsReportedAsAFailure) {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // The exception's text goes to stderr with a newline added, stdout stays empty and the exit
    // code is 1.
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
    // gameState outlives the test. The checks above are non-fatal, so this reset runs even when
    // one of them fails.
    gameState = kNotStarted;
}

}  // namespace
