#include "app/platform.hpp"

#include <SFML/Window/Mouse.hpp>

namespace korvane {

namespace {
std::optional<sf::VideoMode> desktopOverride;
std::optional<sf::Vector2i> pointerOverride;
}  // namespace

sf::VideoMode desktopMode() { return desktopOverride ? *desktopOverride : sf::VideoMode::getDesktopMode(); }

void overrideDesktopMode(std::optional<sf::VideoMode> mode) { desktopOverride = mode; }

sf::Vector2i pointerPosition(const sf::Window& window) {
    return pointerOverride ? *pointerOverride : sf::Mouse::getPosition(window);
}

void overridePointerPosition(std::optional<sf::Vector2i> position) { pointerOverride = position; }

}  // namespace korvane
