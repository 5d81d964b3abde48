#pragma once
// The program's one window and the loop that runs the screens one after another.

#include "app/screenModeFile.hpp"
#include "base/frameLoop.hpp"

#include <SFML/System/String.hpp>

#include <SFML/Graphics/RenderWindow.hpp>

#include <filesystem>
#include <functional>
#include <optional>

namespace korvane {

// The screen that runs next.
enum : unsigned {
    kNotStarted = 0,
    kIntro = 1,
    kMenu = 2,
    kInfo = 3,
    kOptions = 4,
    kLevel = 5,
    kVictory = 6,
    kDefeat = 7,
    kQuit = 8,
    kReplay = 9,     // a run chosen on the info screen's Scores tab, watched
    kControls = 10,  // from the options screen or the info screen's Controls tab
    kPractice = 11,  // a practice run chosen on the info screen's Practice tab, played
    kDemo = 12,      // the menu left alone: a demo run
    kToday = 13,     // today's run, chosen on the info screen's Today tab, played
};

extern unsigned gameState;
// The single window, fullscreen or a window on the desktop as the player chose, created by startGame.
sf::RenderWindow& mainWindow();

// Runs the game and turns an escaping exception into its message on the error stream and exit
// status 1; the window is released before returning.
int guardedMain(const std::function<void()>& game);

// Releases the window; the entry point calls it before returning so the graphics context
// is torn down while the library is still whole.
void destroyMainWindow();

// Creates the window in `mode` (fullscreen, or a window on the desktop), plays the intro and runs
// screens until the player quits; F11 and Alt+Return switch the mode meanwhile, and each change
// is kept in `modeFile` when there is one. Does nothing unless gameState is 0.
void startGame(screenMode mode = {}, std::optional<std::filesystem::path> modeFile = std::nullopt);
bool isExiting();
void runCurrentScreen();

void showIntro();
void showMenu();
void showInfo();
void showOptions();
void showLevel();
void showVictory();
void showDefeat();
// Watches the run chosen on the Scores tab, then goes back to the tab.
void showReplay();
// The controls screen, which goes back to the screen it came from.
void showControls();
// Plays the practice run chosen on the Practice tab and its closing screen, then goes back to
// the tab.
void showPractice();
// Plays the demo, the best kept run of the options' difficulty or else the demo shipped with the
// game, then goes back to the menu.
void showDemo();
// Plays today's run (its seed the day's) and its closing screen, ranks it among the day's runs,
// then goes back to the Today tab.
void showToday();

// The screen that follows `screen` when it finished with `result`; nullopt when the table does
// not name that result, in which case the same screen runs again.
std::optional<unsigned> nextScreen(unsigned screen, int result);
// The window title of a screen ("Menu", "Level", ...); empty for states without a screen.
const char* screenTitle(unsigned screen);
// The same title as the window shows it in the player's language; nullopt in English.
std::optional<sf::String> shownScreenTitle(unsigned screen);
// Gives `instance` the title of `screen`, in the player's language too: every screen the shell
// runs takes its title here.
void giveScreenTitle(frameScreen& instance, unsigned screen);

}  // namespace korvane
