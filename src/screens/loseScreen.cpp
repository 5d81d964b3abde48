#include "screens/loseScreen.hpp"

namespace korvane {

loseScreen::loseScreen() : closingScreen(closingKind::defeat) {}

}  // namespace korvane
