/*
 * Answers for the desktop's size and the pointer's position, from a program-wide override while
 * one is set and from SFML otherwise, and returns freed memory to the system.
 */
#include "app/platform.hpp"

#include <SFML/Window/Mouse.hpp>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

void releaseFreedMemory() {
#if defined(__GLIBC__)
    // glibc can hold on to freed heap memory; with other libraries this function does nothing.
    malloc_trim(0);
#endif
}

}  // namespace korvane
