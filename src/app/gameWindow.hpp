#pragma once
// How the game's one window is made: fullscreen at the desktop's mode with 4x antialiasing.

#include <SFML/Graphics/RenderWindow.hpp>

namespace korvane {

// The game window's OpenGL context: 24-bit depth, 8-bit stencil, 4x antialiasing, OpenGL 4.0.
sf::ContextSettings gameContextSettings();

// Creates (or re-creates) `window` as the game's fullscreen window with the title "Korvane"
// and a limit of 60 frames per second.
void createGameWindow(sf::RenderWindow& window);

}  // namespace korvane
