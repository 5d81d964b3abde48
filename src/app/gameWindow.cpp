#include "app/gameWindow.hpp"

#include "app/platform.hpp"

#include <SFML/Window/ContextSettings.hpp>

namespace korvane {

sf::ContextSettings gameContextSettings() {
    sf::ContextSettings settings;
    settings.depthBits = 24;
    settings.stencilBits = 8;
    settings.antialiasingLevel = 4;
    settings.majorVersion = 4;
    settings.minorVersion = 0;
    return settings;
}

void createGameWindow(sf::RenderWindow& window) {
    const sf::VideoMode mode = desktopMode();
    const sf::ContextSettings settings = gameContextSettings();
    window.create(sf::VideoMode(mode.width, mode.height, mode.bitsPerPixel), "Korvane", sf::Style::Fullscreen,
                  settings);
    window.setFramerateLimit(60);
}

}  // namespace korvane
