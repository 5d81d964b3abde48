#pragma once
// Placeholder until the screen is built.

#include <SFML/Graphics/RenderWindow.hpp>

namespace korvane {

class winScreen {
public:
    int result = 0;
    winScreen();
    void run(sf::RenderWindow& window);
};

}  // namespace korvane
