#include "screens/introScreen.hpp"

namespace korvane {

int introScreen::result = 0;
introScreen::introScreen() { result = 0; }
void introScreen::run(sf::RenderWindow&) { result = 1; }

}  // namespace korvane
