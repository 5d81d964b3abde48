/*
 * Builds a closingScreen of the defeat kind, handing over the ending.
 */
#include "screens/loseScreen.hpp"

#include <utility>

namespace korvane {

loseScreen::loseScreen(std::optional<runEnding> ending) : closingScreen(closingKind::defeat, std::move(ending)) {}

}  // namespace korvane
