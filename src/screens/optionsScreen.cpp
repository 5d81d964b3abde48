#include "screens/optionsScreen.hpp"

namespace korvane {

int optionsScreen::result = 0;
optionsScreen::optionsScreen() { result = 0; }
void optionsScreen::run(sf::RenderWindow&) { result = 2; }

}  // namespace korvane
