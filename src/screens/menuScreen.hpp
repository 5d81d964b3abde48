#pragma once
// Placeholder until the screen is built.

#include <SFML/Graphics/RenderWindow.hpp>

namespace korvane {

class menuScreen {
public:
    static int result;
    menuScreen();
    void run(sf::RenderWindow& window);
};

}  // namespace korvane
