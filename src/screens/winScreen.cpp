#include "screens/winScreen.hpp"

namespace korvane {

winScreen::winScreen() : closingScreen(closingKind::victory) {}

}  // namespace korvane
