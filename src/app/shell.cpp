#include "app/shell.hpp"
#include "language/translation.hpp"

#include "app/commandLine.hpp"
#include "app/friendRunCheck.hpp"
#include "app/gameWindow.hpp"
#include "app/recordedScreen.hpp"
#include "app/replayRunner.hpp"
#include "app/startup.hpp"
#include "base/platform.hpp"
#include "base/screenResults.hpp"
#include "files/userFolders.hpp"
#include "level/levelScreen.hpp"
#include "level/tapePlayback.hpp"
#include "records/dailyRun.hpp"
#include "records/friendRuns.hpp"
#include "records/playerName.hpp"
#include "records/recording.hpp"
#include "records/runKeeper.hpp"
#include "records/runSharing.hpp"
#include "records/scoreTable.hpp"
#include "screens/controlsScreen.hpp"
#include "screens/infoScreen.hpp"
#include "screens/introScreen.hpp"
#include "screens/loseScreen.hpp"
#include "screens/menuScreen.hpp"
#include "screens/optionsScreen.hpp"
#include "screens/replayScreen.hpp"
#include "screens/winScreen.hpp"

#include <array>
#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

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
constexpr std::array<route, 23> kRoutes{{
    {kMenu, kMenuPlay, kLevel},
    {kMenu, kMenuInfo, kInfo},
    {kMenu, kMenuOptions, kOptions},
    {kMenu, kMenuQuit, kQuit},
    {kMenu, kMenuDemo, kDemo},
    {kDemo, kBackToMenu, kMenu},
    {kInfo, kBackToMenu, kMenu},
    {kInfo, kWatchRun, kReplay},
    {kReplay, kBackToMenu, kInfo},
    {kInfo, kPracticeRun, kPractice},
    {kPractice, kBackToMenu, kInfo},
    {kInfo, kTodayRun, kToday},
    {kToday, kBackToMenu, kInfo},
    {kOptions, kBackToMenu, kMenu},
    {kOptions, kOpenControls, kControls},
    {kInfo, kOpenControls, kControls},
    {kControls, kControlsToOptions, kOptions},
    {kControls, kControlsToInfo, kInfo},
    {kLevel, kLevelLeft, kMenu},
    {kLevel, kLevelLost, kDefeat},
    {kLevel, kLevelWon, kVictory},
    {kVictory, kBackToMenu, kMenu},
    {kDefeat, kBackToMenu, kMenu},
}};

constexpr std::array<const char*, 14> kTitles{{"", N_("Intro"), N_("Menu"), N_("Info"), N_("Options"), N_("Level"),
                                               N_("You Win!"), N_("You Lose!"), "", N_("Replay"), N_("Controls"),
                                               N_("Practice"), N_("Demo"), N_("Today")}};

const auto nothingToKeep = [](const auto&, int) {};

void followResult(unsigned screen, int result) {
    if (const auto next = nextScreen(screen, result)) gameState = *next;
}

// The finished run the next victory or defeat screen shows.
std::optional<runEnding> lastEnding;
// The run chosen on the Scores tab, and where the tab stood when the replay ends.
std::optional<chosenRun> runToWatch;
std::optional<scoresPlace> scoresToShow;
// Where the controls screen was asked for, and so goes back to; the info screen then opens on
// its Controls tab.
controlsScreen::from controlsAskedFrom = controlsScreen::from::options;
bool controlsTabToShow = false;
// The options screen's row the controls screen was asked from, lit again on coming back.
optionsScreen::row optionsRowToShow = optionsScreen::volumeRow;
// The practice run chosen on the Practice tab, and the tab to come back to.
std::optional<practiceChoice> practiceToPlay;
std::optional<practiceChoice> practiceToShow;
// The difficulty whose best run the demo shows.
int demoDifficulty = 1;
// Today's run played: the info screen comes back on its Today tab.
bool todayTabToShow = false;

// What the Scores tab does with cards: shares a run into the player's documents folder, and
// checks a friend's card by replaying it.
cardHandlers gameCards() {
    return {[](const std::string& recording, const std::string& name) {
                return shareRecording(recording, name, playerFilesFolder(), gameVersion());
            },
            [](const std::string& text) {
                return addFriendRun(text, gameFriendFiles(), std::time(nullptr), std::cerr).line;
            }};
}

// Once the player has a name, a recording says who played it and when it ended.
void signRecording(recording& run, std::time_t ended) {
    const nameReading name = loadPlayerName(kPlayerNamePath);
    if (!name.name) return;
    run.player = *name.name;
    run.played = utcTimestamp(ended);
}

// Builds the screen for this one run, runs it under its title, lets `finished` read what it
// needs of the screen and follows its result.
template <class Screen, class Finished, class... Args>
void runScreen(unsigned screen, Finished finished, Args&&... args) {
    int result = kResultNotRun;
    {
        Screen instance(args...);
        // The title shows once the screen reads the keys.
        giveScreenTitle(instance, screen);
        instance.run(mainWindow());
        result = instance.finalResult();
        finished(instance, result);
    }
    releaseFreedMemory();
    followResult(screen, result);
}

}  // namespace

std::optional<unsigned> nextScreen(unsigned screen, int result) {
    for (const route& entry : kRoutes) {
        if (entry.screen == screen && entry.result == result) return entry.next;
    }
    return std::nullopt;
}

const char* screenTitle(unsigned screen) { return screen < kTitles.size() ? kTitles[screen] : ""; }

std::optional<sf::String> shownScreenTitle(unsigned screen) {
    if (!languageInForce()) return std::nullopt;
    return tr(screenTitle(screen));
}

void giveScreenTitle(frameScreen& instance, unsigned screen) {
    instance.setTitle(screenTitle(screen), shownScreenTitle(screen));
}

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

void startGame(screenMode mode, std::optional<std::filesystem::path> modeFile) {
    if (gameState != kNotStarted) return;
    takeLibraryMessage();
    useGameWindowKeeper(mode, std::move(modeFile)).open(mainWindow());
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
        case kReplay: showReplay(); break;
        case kControls: showControls(); break;
        case kPractice: showPractice(); break;
        case kDemo: showDemo(); break;
        case kToday: showToday(); break;
        default: break;
    }
}

void showIntro() {
    {
        introScreen intro;
        giveScreenTitle(intro, kIntro);
        intro.run(mainWindow());
    }
    releaseFreedMemory();
}

void showMenu() {
    const auto keepDifficulty = [](const menuScreen& menu, int) { demoDifficulty = menu.difficulty(); };
    runScreen<menuScreen>(kMenu, keepDifficulty, nullptr, demoAvailable());
}
void showInfo() {
    const auto keepChoice = [](const infoScreen& info, int result) {
        runToWatch = info.chosen();
        practiceToPlay = info.practiceChosen();
        if (result == kOpenControls) controlsAskedFrom = controlsScreen::from::info;
    };
    runScreen<infoScreen>(kInfo, keepChoice, std::exchange(scoresToShow, std::nullopt),
                          std::exchange(practiceToShow, std::nullopt), std::exchange(controlsTabToShow, false),
                          gameCards(), std::exchange(todayTabToShow, false));
}
void showOptions() {
    const auto keepAsking = [](const optionsScreen& options, int result) {
        if (result != kOpenControls) return;
        controlsAskedFrom = controlsScreen::from::options;
        optionsRowToShow = static_cast<optionsScreen::row>(options.m_selectedRow);
    };
    runScreen<optionsScreen>(kOptions, keepAsking, std::exchange(optionsRowToShow, optionsScreen::volumeRow));
}
void showControls() {
    const auto backToTab = [](const controlsScreen&, int result) { controlsTabToShow = result == kControlsToInfo; };
    runScreen<controlsScreen>(kControls, backToTab, controlsAskedFrom);
}
void showLevel() {
    // Every run is recorded, from a seed of its own.
    levelTape tape = levelTape::recorder(std::random_device{}(), gameVersion());
    // The player's controls; the introductions they have watched whole in runs before may be cut
    // short.
    controlSettings controls = controlsInForce();
    controls.introductionsSeen = introductionsSeen(gameRunFiles());
    const auto keepRun = [&tape](const levelScreen& level, int result) {
        const runResult run = level.outcome();
        const std::time_t now = std::time(nullptr);
        recording recorded = tape.finish(endOfRun(run, result, tape.steps()));
        signRecording(recorded, now);
        lastEnding = finishRun(run, result, writeRecording(recorded), recorded.player, gameRunFiles(), now, std::cerr);
    };
    runScreen<levelScreen>(kLevel, keepRun, mainWindow(), nullptr, &tape, controls);
}
void showVictory() { runScreen<winScreen>(kVictory, nothingToKeep, std::exchange(lastEnding, std::nullopt)); }
void showDefeat() { runScreen<loseScreen>(kDefeat, nothingToKeep, std::exchange(lastEnding, std::nullopt)); }

void showPractice() {
    const practiceChoice chosen = std::exchange(practiceToPlay, std::nullopt).value_or(practiceChoice{});
    practiceToShow = chosen;
    std::optional<runEnding> ending;
    int result = kLevelLeft;
    {
        levelTape tape = levelTape::recorder(std::random_device{}(), gameVersion());
        levelScreen level(mainWindow(), nullptr, &tape);
        level.startAt(chosen.wave, chosen.difficulty, chosen.loop);
        giveScreenTitle(level, kPractice);
        level.run(mainWindow());
        result = level.finalResult();
        const runResult run = level.outcome();
        const std::string recorded = writeRecording(tape.finish(endOfRun(run, result, tape.steps())));
        ending = finishPracticeRun(run, result, recorded, gameRunFiles(), std::cerr);
    }
    releaseFreedMemory();
    showClosingScreen(mainWindow(), result, ending);
    followResult(kPractice, kBackToMenu);
}

void showDemo() {
    if (const std::optional<recording> run = demoToPlay(demoDifficulty, std::cerr)) {
        const recordedScreen asRecorded(*run);
        replayScreen demo(mainWindow(), *run, "", replayScreen::viewing::demo);
        giveScreenTitle(demo, kDemo);
        demo.run(mainWindow());
    }
    releaseFreedMemory();
    followResult(kDemo, kBackToMenu);
}

void showToday() {
    todayTabToShow = true;
    // The run counts for the day it starts on, however long it lasts.
    const dayStart day = startDayRun(std::time(nullptr));
    std::optional<runEnding> ending;
    int result = kLevelLeft;
    {
        levelTape tape = levelTape::recorder(day.seed, gameVersion());
        controlSettings controls = controlsInForce();
        controls.introductionsSeen = introductionsSeen(gameRunFiles());
        levelScreen level(mainWindow(), nullptr, &tape, controls);
        giveScreenTitle(level, kToday);
        level.run(mainWindow());
        result = level.finalResult();
        const runResult run = level.outcome();
        const std::time_t now = std::time(nullptr);
        recording recorded = tape.finish(endOfRun(run, result, tape.steps()));
        recorded.day = day.day;
        signRecording(recorded, now);
        if (recorded.played.empty()) recorded.played = utcTimestamp(now);
        ending = finishDayRun(run, result, recorded, gameRunFiles(), gameDayFiles(), now, std::cerr);
    }
    releaseFreedMemory();
    showClosingScreen(mainWindow(), result, ending);
    followResult(kToday, kBackToMenu);
}

void showReplay() {
    const std::optional<chosenRun> chosen = std::exchange(runToWatch, std::nullopt);
    if (chosen) {
        scoresToShow = chosen->place;
        // A recording that cannot be replayed is said in one line; the tab comes back.
        if (const std::optional<recording> run = recordingToReplay(chosen->recording, std::cerr)) {
            const recordedScreen asRecorded(*run);
            watchRecording(mainWindow(), *run, chosen->when);
        }
    }
    releaseFreedMemory();
    followResult(kReplay, kBackToMenu);
}

}  // namespace korvane
