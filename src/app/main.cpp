#include "app/shell.hpp"

#include <SFML/System/Err.hpp>

int main() {
    // The game reports a missing file in its own words ("Could not load title.png."); the
    // multimedia library's own explanations would only repeat them.
    sf::err().rdbuf(nullptr);
    return korvane::guardedMain(korvane::startGame);
}
