#include "app/gameWindow.hpp"

#include "app/platform.hpp"

#include <SFML/Window/ContextSettings.hpp>

namespace korvane {

void createGameWindow(sf::RenderWindow& window) {
    const sf::VideoMode mode = desktopMode();
    sf::ContextSettings settings;
    settings.depthBits = 24;
    settings.stencilBits = 8;
    settings.antialiasingLevel = 4;
    settings.majorVersion = 4;
    settings.minorVersion = 0;
    window.create(sf::VideoMode(mode.width, mode.height, mode.bitsPerPixel), "Korvane", sf::Style::Fullscreen,
                  settings);
    window.setFramerateLimit(60);
}

}  // namespace korvane
