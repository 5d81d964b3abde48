#include "screens/menuScreen.hpp"

namespace korvane {

int menuScreen::result = 0;
menuScreen::menuScreen() { result = 0; }
void menuScreen::run(sf::RenderWindow&) { result = 5; }

}  // namespace korvane
