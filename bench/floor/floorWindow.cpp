// The floor under every frame of the game: its window, made exactly as the game makes it, that
// only clears and displays. The performance report runs it beside the game and states the
// game's figures as ratios to this program's.
//
//   korvane_floor SECONDS [--uncapped]
//
// Capped, it runs at the game's limit of 60 frames per second (what the floor costs in CPU);
// uncapped, as fast as the renderer can swap (the floor's frame time).

#include "app/gameWindow.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const bool uncapped = argc > 2 && std::string(argv[2]) == "--uncapped";
    sf::RenderWindow window;
    korvane::createGameWindow(window);
    if (!window.isOpen()) {
        std::fprintf(stderr, "korvane_floor: the window could not be made\n");
        return 1;
    }
    if (uncapped) window.setFramerateLimit(0);
    sf::Clock clock;
    long frames = 0;
    while (clock.getElapsedTime().asSeconds() < seconds) {
        sf::Event event;
        while (window.pollEvent(event)) {
        }
        window.clear(sf::Color::Black);
        window.display();
        ++frames;
    }
    std::printf("%ld frames in %.2f s\n", frames, clock.getElapsedTime().asSeconds());
    return 0;
}
