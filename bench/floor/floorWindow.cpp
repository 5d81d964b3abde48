// The floor under every frame of the game: its window, made exactly as the game makes it, that
// only clears and displays. The performance report runs it beside the game and states the
// game's figures as ratios to this program's.
//
//   korvane_floor SECONDS [--uncapped] [--layers N]
//
// Capped, it runs at the game's limit of 60 frames per second (what the floor costs in CPU);
// uncapped, as fast as the renderer can swap (the floor's frame time). With --layers it also
// blends N translucent rectangles over the whole window each frame: the renderer's price of a
// layer that covers every pixel (a background picture, the hex grid, a backdrop), the unit in
// which a screen's unavoidable cost is counted.

#include "app/gameWindow.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    bool uncapped = false;
    int layers = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--uncapped") {
            uncapped = true;
        } else if (option == "--layers" && i + 1 < argc) {
            layers = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: korvane_floor SECONDS [--uncapped] [--layers N]\n");
            return 2;
        }
    }
    sf::RenderWindow window;
    korvane::createGameWindow(window);
    if (!window.isOpen()) {
        std::fprintf(stderr, "korvane_floor: the window could not be made\n");
        return 1;
    }
    if (uncapped) window.setFramerateLimit(0);
    sf::RectangleShape layer(sf::Vector2f(window.getSize()));
    layer.setFillColor(sf::Color(255, 150, 0, 100));
    sf::Clock clock;
    long frames = 0;
    while (clock.getElapsedTime().asSeconds() < seconds) {
        sf::Event event;
        while (window.pollEvent(event)) {
        }
        window.clear(sf::Color::Black);
        for (int i = 0; i < layers; ++i) window.draw(layer);
        window.display();
        ++frames;
    }
    std::printf("%ld frames in %.2f s\n", frames, clock.getElapsedTime().asSeconds());
    return 0;
}
