#pragma once
// What a screen reports when it ends, read by the shell's route table. Each screen keeps its
// result in an int; these are the values it may hold.

namespace korvane {

// Every screen: not run yet, and running.
inline constexpr int kResultNotRun = 0;
inline constexpr int kResultRunning = 1;

// The menu's buttons.
inline constexpr int kMenuPlay = 2;
inline constexpr int kMenuInfo = 3;
inline constexpr int kMenuOptions = 4;
inline constexpr int kMenuQuit = 5;
// The menu, left alone: its demo.
inline constexpr int kMenuDemo = 6;

// The info, options, victory and defeat screens, and the replay viewer.
inline constexpr int kBackToMenu = 2;
// The info screen: a run chosen on the Scores tab, to watch.
inline constexpr int kWatchRun = 3;
// The options screen and the info screen's Controls tab: the controls screen asked for.
inline constexpr int kOpenControls = 4;
// The info screen: a practice run chosen on the Practice tab, to play.
inline constexpr int kPracticeRun = 5;
// The info screen: today's run chosen on the Today tab, to play.
inline constexpr int kTodayRun = 6;

// The controls screen: back to where the player came from.
inline constexpr int kControlsToOptions = 2;
inline constexpr int kControlsToInfo = 3;

// The level.
inline constexpr int kLevelLost = 3;
inline constexpr int kLevelWon = 4;
inline constexpr int kLevelLeft = 5;  // Escape or the window closed: back to the menu

}  // namespace korvane
