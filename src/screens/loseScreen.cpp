#include "screens/loseScreen.hpp"

namespace korvane {

loseScreen::loseScreen() { result = 0; }
void loseScreen::run(sf::RenderWindow&) { result = 2; }

}  // namespace korvane
