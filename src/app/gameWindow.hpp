#pragma once
// How the game's one window is made: fullscreen at the desktop's mode, or a window of a given
// size on the desktop, with 4x antialiasing.

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>

#include <optional>

namespace korvane {

// The game window's OpenGL context: 24-bit depth, 8-bit stencil, 4x antialiasing, OpenGL 4.0.
sf::ContextSettings gameContextSettings();

// Creates (or re-creates) `window` as the game's window with the title "Korvane" and a limit of
// 60 frames per second: fullscreen, or, given a size, a window of that size with a title bar
// and a close button, whose size the screens then lay out for (platform's desktopMode).
void createGameWindow(sf::RenderWindow& window, std::optional<sf::Vector2u> windowSize = std::nullopt);

}  // namespace korvane
