#include "app/commandLine.hpp"
#include "app/platform.hpp"
#include "app/shell.hpp"
#include "app/startup.hpp"

#include <iostream>

int main(int argc, char* argv[]) {
    const korvane::commandLineReading reading = korvane::readCommandLine(argc, argv);
    if (const auto status = korvane::answerCommandLine(reading, argv, std::cout, std::cerr)) return *status;
    // The game reports a missing file in its own words ("Could not load title.png."); the
    // multimedia library's own explanations are kept aside for a window that cannot be made.
    korvane::captureLibraryMessages();
    if (const auto problem = korvane::displayProblem()) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    if (reading.windowSize) {
        if (const auto problem = korvane::windowSizeProblem(*reading.windowSize, korvane::realDesktopMode())) {
            std::cerr << *problem << std::endl;
            return 2;
        }
    }
    return korvane::guardedMain([&reading] { korvane::startGame(reading.windowSize); });
}
