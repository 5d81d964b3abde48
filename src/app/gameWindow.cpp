#include "app/gameWindow.hpp"

#include "base/platform.hpp"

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

void createGameWindow(sf::RenderWindow& window, std::optional<sf::Vector2u> windowSize) {
    const sf::ContextSettings settings = gameContextSettings();
    if (windowSize) {
        // The screens lay out for the window as they would for a desktop of its size.
        const sf::VideoMode mode(windowSize->x, windowSize->y, realDesktopMode().bitsPerPixel);
        setWindowedMode(mode);
        window.create(mode, "Korvane", sf::Style::Titlebar | sf::Style::Close, settings);
        // In the middle of the desktop, whole, also where no window manager places it.
        const sf::VideoMode desktop = realDesktopMode();
        window.setPosition({(static_cast<int>(desktop.width) - static_cast<int>(mode.width)) / 2,
                            (static_cast<int>(desktop.height) - static_cast<int>(mode.height)) / 2});
    } else {
        setWindowedMode(std::nullopt);
        const sf::VideoMode mode = desktopMode();
        window.create(sf::VideoMode(mode.width, mode.height, mode.bitsPerPixel), "Korvane", sf::Style::Fullscreen,
                      settings);
    }
    window.setFramerateLimit(60);
}

}  // namespace korvane
