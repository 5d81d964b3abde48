#include "screens/winScreen.hpp"

namespace korvane {

winScreen::winScreen() { result = 0; }
void winScreen::run(sf::RenderWindow&) { result = 2; }

}  // namespace korvane
