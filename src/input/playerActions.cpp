#include "input/playerActions.hpp"

#include "input/controlBindings.hpp"
#include "input/controlSettings.hpp"

#include <SFML/Window/Keyboard.hpp>

#include <cmath>

namespace korvane {

namespace {

struct axisBinding {
    sf::Joystick::Axis axis;
    action towardsMinus;
    action towardsPlus;
};

// The left stick and the D-pad; on Linux both read negative upwards.
const std::array<axisBinding, 4> kAxes{{
    {sf::Joystick::X, action::left, action::right},
    {sf::Joystick::Y, action::up, action::down},
    {sf::Joystick::PovX, action::left, action::right},
    {sf::Joystick::PovY, action::up, action::down},
}};

// The action of axis binding `axis` pushed to `side` (-1 or 1).
action towards(std::size_t axis, std::int8_t side) {
    return side < 0 ? kAxes[axis].towardsMinus : kAxes[axis].towardsPlus;
}

void pressOrRelease(actionSet& result, const actionSet& actions, bool pressed) {
    if (pressed)
        result.press(actions);
    else
        result.release(actions);
}

// Where an axis at `percent` stands, coming from `was`: past the press share it is pushed,
// and it stays pushed until it comes back under the release share.
std::int8_t axisSide(std::int8_t was, float percent) {
    if (percent > kStickPressPercent) return 1;
    if (percent < -kStickPressPercent) return -1;
    if (was != 0 && std::abs(percent) >= kStickReleasePercent && (percent > 0.f) == (was > 0)) return was;
    return 0;
}

}  // namespace

actionReader::actionReader() : m_bindings(&controlsInForce().bindings) {}

actionSet actionReader::read(const sf::Event& event) {
    actionSet result;
    switch (event.type) {
        case sf::Event::KeyPressed:
        case sf::Event::KeyReleased:
            pressOrRelease(result, m_bindings->keyActions(event.key.code), event.type == sf::Event::KeyPressed);
            break;
        case sf::Event::JoystickButtonPressed:
        case sf::Event::JoystickButtonReleased:
            pressOrRelease(result, m_bindings->buttonActions(event.joystickButton.button),
                           event.type == sf::Event::JoystickButtonPressed);
            break;
        case sf::Event::JoystickMoved: {
            const unsigned pad = event.joystickMove.joystickId;
            if (pad >= m_axes.size()) break;
            for (std::size_t i = 0; i < kAxes.size(); ++i) {
                if (kAxes[i].axis != event.joystickMove.axis) continue;
                std::int8_t& side = m_axes[pad][i];
                const std::int8_t now = axisSide(side, event.joystickMove.position);
                if (now == side) break;
                if (side != 0) result.release(towards(i, side));
                if (now != 0) result.press(towards(i, now));
                side = now;
                break;
            }
            break;
        }
        case sf::Event::JoystickConnected:
            if (event.joystickConnect.joystickId < m_axes.size()) m_axes[event.joystickConnect.joystickId] = {};
            break;
        case sf::Event::JoystickDisconnected: {
            // An unplugged pad lets go of whatever it held, and the player is away.
            const unsigned pad = event.joystickConnect.joystickId;
            if (pad < m_axes.size()) {
                for (std::size_t i = 0; i < kAxes.size(); ++i) {
                    const std::int8_t side = m_axes[pad][i];
                    if (side != 0) result.release(towards(i, side));
                }
                m_axes[pad] = {};
            }
            result.press(action::interrupted);
            break;
        }
        case sf::Event::LostFocus: result.press(action::interrupted); break;
        default: break;
    }
    return result;
}

}  // namespace korvane
