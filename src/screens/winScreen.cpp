/*
 * Selects the victory variant of closingScreen and hands over the ending.
 */
#include "screens/winScreen.hpp"

#include <utility>

namespace korvane {

winScreen::winScreen(std::optional<runEnding> ending) : closingScreen(closingKind::victory, std::move(ending)) {}

}  // namespace korvane
