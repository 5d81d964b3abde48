#pragma once
// Placeholder until the screen is built.

#include <SFML/Graphics/RenderWindow.hpp>

namespace korvane {

class introScreen {
public:
    static int result;
    introScreen();
    void run(sf::RenderWindow& window);
};

}  // namespace korvane
