#include "app/commandLine.hpp"
#include "app/shell.hpp"
#include "app/startup.hpp"

#include <iostream>

int main(int argc, char* argv[]) {
    if (const auto status = korvane::answerCommandLine(argc, argv, std::cout, std::cerr)) return *status;
    // The game reports a missing file in its own words ("Could not load title.png."); the
    // multimedia library's own explanations are kept aside for a window that cannot be made.
    korvane::captureLibraryMessages();
    if (const auto problem = korvane::displayProblem()) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    return korvane::guardedMain(korvane::startGame);
}
