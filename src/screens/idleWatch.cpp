#include "screens/idleWatch.hpp"

#include "input/playerActions.hpp"

#include <cmath>

namespace korvane {

bool isPlayerInput(const sf::Event& event, bool pointer) {
    switch (event.type) {
        case sf::Event::KeyPressed:
        case sf::Event::JoystickButtonPressed:
        case sf::Event::MouseButtonPressed:
        case sf::Event::MouseWheelScrolled: return true;
        // A stick resting near its middle drifts; only a push counts.
        case sf::Event::JoystickMoved: return std::fabs(event.joystickMove.position) >= kStickPressPercent;
        case sf::Event::MouseMoved: return pointer;
        default: return false;
    }
}

}  // namespace korvane
