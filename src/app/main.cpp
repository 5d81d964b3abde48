#include "app/shell.hpp"

#include <exception>
#include <iostream>

int main() {
    try {
        korvane::startGame();
    } catch (const std::exception& failure) {
        // A failure is reported as one, on the error stream and in the exit status.
        std::cerr << failure.what() << std::endl;
        korvane::destroyMainWindow();
        return 1;
    }
    korvane::destroyMainWindow();
    return 0;
}
