#pragma once
// Placeholder until the screen is built.

#include <SFML/Graphics/RenderWindow.hpp>

namespace korvane {

class levelScreen {
public:
    static int result;
    explicit levelScreen(sf::RenderWindow& window);
    void run(sf::RenderWindow& window);
};

}  // namespace korvane
