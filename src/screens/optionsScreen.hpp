#pragma once
// Placeholder until the screen is built.

#include <SFML/Graphics/RenderWindow.hpp>

namespace korvane {

class optionsScreen {
public:
    static int result;
    optionsScreen();
    void run(sf::RenderWindow& window);
};

}  // namespace korvane
