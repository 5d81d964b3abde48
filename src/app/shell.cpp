#include "app/shell.hpp"

#include "app/gameWindow.hpp"
#include "app/screenResults.hpp"
#include "app/startup.hpp"
#include "level/levelScreen.hpp"
#include "screens/infoScreen.hpp"
#include "screens/introScreen.hpp"
#include "screens/loseScreen.hpp"
#include "screens/menuScreen.hpp"
#include "screens/optionsScreen.hpp"
#include "screens/winScreen.hpp"

#include <array>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace korvane {

unsigned gameState = kNotStarted;

namespace {

std::unique_ptr<sf::RenderWindow> window;

struct route {
    unsigned screen;
    int result;
    unsigned next;
};

// Where each screen's result leads.
constexpr std::array<route, 11> kRoutes{{
    {kMenu, kMenuPlay, kLevel},
    {kMenu, kMenuInfo, kInfo},
    {kMenu, kMenuOptions, kOptions},
    {kMenu, kMenuQuit, kQuit},
    {kInfo, kBackToMenu, kMenu},
    {kOptions, kBackToMenu, kMenu},
    {kLevel, kLevelLeft, kMenu},
    {kLevel, kLevelLost, kDefeat},
    {kLevel, kLevelWon, kVictory},
    {kVictory, kBackToMenu, kMenu},
    {kDefeat, kBackToMenu, kMenu},
}};

constexpr std::array<const char*, 9> kTitles{{"", "Intro", "Menu", "Info", "Options", "Level", "You Win!",
                                               "You Lose!", ""}};

void followResult(unsigned screen, int result) {
    if (const auto next = nextScreen(screen, result)) gameState = *next;
}

// Screens whose result is class-wide.
template <class Screen, class... Args>
void runStaticResultScreen(unsigned screen, Args&... args) {
    mainWindow().setTitle(screenTitle(screen));
    {
        Screen instance(args...);
        instance.run(mainWindow());
    }
    followResult(screen, Screen::result);
}

// Screens that keep their result in the object.
template <class Screen>
void runMemberResultScreen(unsigned screen) {
    mainWindow().setTitle(screenTitle(screen));
    Screen instance;
    instance.run(mainWindow());
    followResult(screen, instance.result);
}

}  // namespace

std::optional<unsigned> nextScreen(unsigned screen, int result) {
    for (const route& entry : kRoutes) {
        if (entry.screen == screen && entry.result == result) return entry.next;
    }
    return std::nullopt;
}

const char* screenTitle(unsigned screen) { return screen < kTitles.size() ? kTitles[screen] : ""; }

sf::RenderWindow& mainWindow() {
    if (!window) window = std::make_unique<sf::RenderWindow>();
    return *window;
}

void destroyMainWindow() { window.reset(); }

int guardedMain(const std::function<void()>& game) {
    int status = 0;
    try {
        game();
    } catch (const std::exception& failure) {
        // A failure is reported as one, on the error stream and in the exit status.
        std::cerr << failure.what() << std::endl;
        status = 1;
    }
    destroyMainWindow();
    return status;
}

bool isExiting() { return gameState == kQuit; }

void startGame() {
    if (gameState != kNotStarted) return;
    takeLibraryMessage();
    createGameWindow(mainWindow());
    // A window without a graphics context stays open but cannot be drawn in.
    if (!mainWindow().isOpen() || !mainWindow().setActive(true))
        throw std::runtime_error(windowProblem(takeLibraryMessage()));
    gameState = kIntro;
    while (!isExiting()) runCurrentScreen();
    mainWindow().close();
}

void runCurrentScreen() {
    switch (gameState) {
        case kIntro:
            showIntro();
            gameState = kMenu;
            break;
        case kMenu: showMenu(); break;
        case kInfo: showInfo(); break;
        case kOptions: showOptions(); break;
        case kLevel: showLevel(); break;
        case kVictory: showVictory(); break;
        case kDefeat: showDefeat(); break;
        default: break;
    }
}

void showIntro() {
    mainWindow().setTitle(screenTitle(kIntro));
    introScreen intro;
    intro.run(mainWindow());
}

void showMenu() { runStaticResultScreen<menuScreen>(kMenu); }
void showInfo() { runStaticResultScreen<infoScreen>(kInfo); }
void showOptions() { runStaticResultScreen<optionsScreen>(kOptions); }
void showLevel() { runStaticResultScreen<levelScreen>(kLevel, mainWindow()); }
void showVictory() { runMemberResultScreen<winScreen>(kVictory); }
void showDefeat() { runMemberResultScreen<loseScreen>(kDefeat); }

}  // namespace korvane
