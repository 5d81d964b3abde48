#pragma once
// The defeat screen, shown when the last life is lost: "Game Over" and one sound.

#include "screens/closingScreen.hpp"

namespace korvane {

class loseScreen : public closingScreen {
public:
    // Loads the settings and the defeat sound; `ending` is the run that was lost.
    explicit loseScreen(std::optional<runEnding> ending = std::nullopt);
};

}  // namespace korvane
