#include "app/commandLine.hpp"
#include "app/friendRunCheck.hpp"
#include "app/gameWindow.hpp"
#include "app/replayRunner.hpp"
#include "app/shell.hpp"
#include "app/startup.hpp"
#include "base/platform.hpp"
#include "base/stateReport.hpp"
#include "input/controlsFile.hpp"
#include "language/translation.hpp"
#include "records/runKeeper.hpp"

#include <filesystem>
#include <iostream>
#include <optional>

int main(int argc, char* argv[]) {
    const korvane::commandLineReading reading = korvane::readCommandLine(argc, argv);
    if (const auto status = korvane::answerCommandLine(reading, argv, std::cout, std::cerr)) return *status;
    // A recording that cannot be replayed is refused before anything else, with status 2 for a
    // replay as for a check.
    const bool replaying = reading.action == korvane::commandLineAction::replay ||
                           reading.action == korvane::commandLineAction::verifyReplay;
    const bool verifying = reading.action == korvane::commandLineAction::verifyReplay;
    std::optional<korvane::recording> recorded;
    if (replaying && !(recorded = korvane::recordingToReplay(reading.file, std::cerr)))
        return korvane::kVerifyUnreadable;
    // The game reports a missing file in its own words ("Could not load title.png."); the
    // multimedia library's own explanations are kept aside for a window that cannot be made.
    korvane::captureLibraryMessages();
    if (const auto problem = korvane::displayProblem()) {
        std::cerr << *problem << std::endl;
        // A run that cannot be checked here is not a run that plays otherwise.
        if (verifying) return korvane::kVerifyCannotCheck;
        return reading.action == korvane::commandLineAction::addRun ? korvane::kRunNotChecked : 1;
    }
    // The end-to-end tests may ask the game to say what it is at (KORVANE_STATE_REPORT).
    korvane::stateReport::openFromEnvironment();
    // A friend's run is believed only once it has been replayed, which needs the display too.
    if (reading.action == korvane::commandLineAction::addRun) {
        int verdict = 0;
        const int failed =
            korvane::guardedMain([&] { verdict = korvane::addRunFromFile(reading.file, std::cout, std::cerr); });
        // A check that broke off says nothing of the run either.
        return failed != 0 ? korvane::kRunNotChecked : verdict;
    }
    if (verifying) {
        int verdict = 0;
        const int failed =
            korvane::guardedMain([&] { verdict = korvane::verifyRecording(*recorded, std::cout, std::cerr); });
        // A check that broke off says nothing of the run either.
        return failed != 0 ? korvane::kVerifyCannotCheck : verdict;
    }
    if (reading.windowSize) {
        if (const auto problem = korvane::windowSizeProblem(*reading.windowSize, korvane::realDesktopMode())) {
            std::cerr << *problem << std::endl;
            return 2;
        }
    }
    // The texts in the player's language, from the catalogs in locale/ (English without one).
    if (const auto language = korvane::startTranslations()) korvane::stateReport::say("language " + *language);
    // The player's keys and buttons, and how fire and the introductions behave.
    const korvane::controlsReading remembered = korvane::rememberedControls(korvane::kControlsPath, std::cerr);
    korvane::useControls(remembered.controls, remembered.fault());
    // A mode on the command line is for this run only.
    const std::optional<korvane::screenMode> chosen = korvane::chosenScreenMode(reading);
    if (reading.action == korvane::commandLineAction::replay) {
        korvane::chooseReplayMode(chosen);
        return korvane::guardedMain([&] { korvane::replayRecording(*recorded, korvane::recordingDate(reading.file)); });
    }
    // Without one the game starts as the player left it, and keeps every change.
    std::optional<std::filesystem::path> modeFile;
    if (!chosen) modeFile = korvane::kScreenModePath;
    const korvane::screenMode mode = chosen ? *chosen : korvane::rememberedScreenMode(*modeFile, std::cerr);
    return korvane::guardedMain([&] { korvane::startGame(mode, modeFile); });
}
