#pragma once
// Input sent through the display itself, for the few tests that must see what the frame loop does
// with events already waiting on the real window (not a test's own list of them).

#include <SFML/Window/Window.hpp>

namespace korvane::testing {

// Presses the key named as the display names keys ("Escape", "Return", "a") on the window, and
// returns once the press waits in the window's own queue: the next pollEvent finds it. False when
// the display cannot be reached or has no such key.
bool queueKeyPress(sf::Window& window, const char* keyName);

}  // namespace korvane::testing
