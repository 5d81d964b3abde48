#pragma once
// What the screens read from the desktop and the pointer, behind seams that tests can set.

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>

#include <optional>

namespace korvane {

// The desktop video mode (the size of the fullscreen window).
sf::VideoMode desktopMode();
// Tests pretend to run on a desktop of another size; std::nullopt restores the real one.
void overrideDesktopMode(std::optional<sf::VideoMode> mode);

// The mouse position relative to the window's client area.
sf::Vector2i pointerPosition(const sf::Window& window);
// Tests place the pointer without moving the real mouse; std::nullopt restores the real one.
void overridePointerPosition(std::optional<sf::Vector2i> position);

// Hands the memory a finished screen freed back to the system, so that the next screen's
// pictures and sounds do not stack on top of it in the game's peak.
void releaseFreedMemory();

}  // namespace korvane
