#include "screens/infoScreen.hpp"

namespace korvane {

int infoScreen::result = 0;
infoScreen::infoScreen() { result = 0; }
void infoScreen::run(sf::RenderWindow&) { result = 2; }

}  // namespace korvane
