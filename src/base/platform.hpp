#pragma once
// What the screens read from the desktop and the pointer, behind seams that tests can set.

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>

#include <optional>

namespace korvane {

// The size every screen lays out for: the desktop video mode (the size of the fullscreen
// window), or the game window's when it is a window on the desktop.
sf::VideoMode desktopMode();
// Tests pretend to run on a desktop of another size, and a recording played back lays out for
// the screen it was recorded on; std::nullopt restores the real one.
void overrideDesktopMode(std::optional<sf::VideoMode> mode);
// The size overrideDesktopMode set, if any, so that whoever sets another can put it back.
std::optional<sf::VideoMode> desktopModeOverride();
// The shell names the game window's mode when it opens one that is not fullscreen; std::nullopt
// goes back to the desktop's.
void setWindowedMode(std::optional<sf::VideoMode> mode);
// The real desktop's mode, whatever the game window is.
sf::VideoMode realDesktopMode();

// The mouse position on the screen's own picture: the window's pixel under the pointer, taken
// through the window's view (on a letterboxed screen, the point of the screen it shows).
sf::Vector2i pointerPosition(const sf::RenderWindow& window);
// Tests place the pointer without moving the real mouse; std::nullopt restores the real one.
void overridePointerPosition(std::optional<sf::Vector2i> position);

// Shows or hides the mouse pointer over the window. The library cannot say whether it shows, so
// the last request is kept for tests to read.
void showPointer(sf::Window& window, bool shown);
bool pointerShown();

// Hands the memory a finished screen freed back to the system, so that the next screen's
// pictures and sounds do not stack on top of it in the game's peak.
void releaseFreedMemory();

}  // namespace korvane
