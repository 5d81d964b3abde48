#pragma once
// Placeholder until the screen is built.

#include <SFML/Graphics/RenderWindow.hpp>

namespace korvane {

class loseScreen {
public:
    int result = 0;
    loseScreen();
    void run(sf::RenderWindow& window);
};

}  // namespace korvane
