#include "level/levelScreen.hpp"

namespace korvane {

int levelScreen::result = 0;
levelScreen::levelScreen(sf::RenderWindow&) { result = 0; }
void levelScreen::run(sf::RenderWindow&) { result = 5; }

}  // namespace korvane
