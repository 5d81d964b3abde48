/*
 * Holds the desktop size, window mode and pointer place as file-wide optionals, where a set value
 * wins and an empty one falls through to SFML.
 */
#include "base/platform.hpp"

#include "base/screenFit.hpp"

#include <SFML/Window/Mouse.hpp>

#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace korvane {

namespace {
std::optional<sf::VideoMode> desktopOverride;
std::optional<sf::VideoMode> windowedMode;
std::optional<sf::Vector2i> pointerOverride;
bool pointerRequest = true;  // a new window shows the pointer
}  // namespace

sf::VideoMode desktopMode() {
    // An override beats the windowed mode: 800 x 600 set over a 1280 x 720 window gives 800 x 600.
    if (desktopOverride) return *desktopOverride;
    return windowedMode ? *windowedMode : realDesktopMode();
}

void overrideDesktopMode(std::optional<sf::VideoMode> mode) { desktopOverride = mode; }

std::optional<sf::VideoMode> desktopModeOverride() { return desktopOverride; }

void setWindowedMode(std::optional<sf::VideoMode> mode) { windowedMode = mode; }

sf::VideoMode realDesktopMode() { return sf::VideoMode::getDesktopMode(); }

sf::Vector2i pointerPosition(const sf::RenderWindow& window) {
    // The override is a window pixel too, so it goes through the view below like the real one.
    const sf::Vector2i pixel = pointerOverride ? *pointerOverride : sf::Mouse::getPosition(window);
    const sf::Vector2f point = contentPoint(pixel, window.getView(), window.getSize());
    // Floor, since a bare cast rounds toward zero: -0.5, just left of the content, must give -1,
    // not 0.
    return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))};
}

void overridePointerPosition(std::optional<sf::Vector2i> position) { pointerOverride = position; }

void showPointer(sf::Window& window, bool shown) {
    window.setMouseCursorVisible(shown);
    pointerRequest = shown;
}

bool pointerShown() { return pointerRequest; }

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace korvane
