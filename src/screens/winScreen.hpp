#pragma once
// The victory screen, shown after the boss is beaten: "A Winner is You!!!" and two sounds.

#include "screens/closingScreen.hpp"

namespace korvane {

class winScreen : public closingScreen {
public:
    // Loads the settings and the victory sounds; `ending` is the run that was won.
    explicit winScreen(std::optional<runEnding> ending = std::nullopt);
};

}  // namespace korvane
