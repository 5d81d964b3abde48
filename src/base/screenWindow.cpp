/*
 * Keeps the window keeper and an optional drawn size file-wide, and recognises the screen mode
 * keys.
 */
#include "base/screenWindow.hpp"

namespace korvane {

namespace {
windowKeeper* installedKeeper = nullptr;
std::optional<sf::Vector2u> drawnSizeOverride;
}  // namespace

// Only the pointer is kept: install nullptr or another keeper before destroying this one.
void installWindowKeeper(windowKeeper* keeper) { installedKeeper = keeper; }

windowKeeper* installedWindowKeeper() { return installedKeeper; }

bool isModeSwitchKey(const sf::Event& event) {
    // The type is tested first because event.key is a union member, filled only for key events.
    if (event.type != sf::Event::KeyPressed && event.type != sf::Event::KeyReleased) return false;
    return event.key.code == sf::Keyboard::F11 || (event.key.code == sf::Keyboard::Return && event.key.alt);
}

void drawScreensAt(std::optional<sf::Vector2u> size) { drawnSizeOverride = size; }

std::optional<sf::Vector2u> screensDrawnAt() { return drawnSizeOverride; }

sf::Vector2u screenDrawnSize(const sf::Window& window) { return drawnSizeOverride.value_or(window.getSize()); }

}  // namespace korvane
