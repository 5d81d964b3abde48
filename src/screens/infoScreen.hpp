#pragma once
// Placeholder until the screen is built.

#include <SFML/Graphics/RenderWindow.hpp>

namespace korvane {

class infoScreen {
public:
    static int result;
    infoScreen();
    void run(sf::RenderWindow& window);
};

}  // namespace korvane
