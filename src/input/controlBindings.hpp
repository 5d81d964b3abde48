#pragma once
// The player's own keys and pad buttons. Each action a player uses (the four directions, fire,
// pause, leave and take) has up to two keys and one pad button, which the controls screen
// changes and data/controls keeps; the defaults are the keys and buttons the game has always
// had. Some stay fixed: F11 (and Alt+Return) for the screen mode, Tab, the practice keys (Delete,
// B, F, L, K), the sticks and the D-pad. A pad's B goes back and its right shoulder speeds a
// replay up for as long as no action is bound to them.
//
// A key or button belongs to one action, except where no screen reads both: take (the menus)
// may share with fire and with pause (the level), as the pad's A does by default.

#include "input/playerActions.hpp"

#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

enum class boundAction : unsigned { left, right, up, down, fire, pause, leave, take, count };
class controlBindings;
inline constexpr std::size_t kBoundActionCount = static_cast<std::size_t>(boundAction::count);
inline constexpr std::size_t kKeysPerAction = 2;
inline constexpr unsigned kPadButtonCount = sf::Joystick::ButtonCount;

// The action's name in the controls file and on the controls screen ("left", "take").
const char* boundActionName(boundAction what);
// The same name as a screen shows it, in the player's language (UTF-8).
std::string shownActionName(boundAction what);
std::optional<boundAction> boundActionNamed(std::string_view name);
// A pad button as the controls file and the console name it: "A", "B", "X", "Y", "LB", "RB",
// "Back", "Start", else "button 9".
std::string padButtonName(unsigned button);
// The same as the screens name it, in the player's language (UTF-8): the named buttons as the pad
// prints them, the others by their number.
std::string shownPadButtonName(unsigned button);
// An action's keys and pad button as the screens and the help name them, joined by " or ":
// "Space or A", "Escape or Back"; `withButton` false leaves the button out. Empty for none.
std::string boundNames(const controlBindings& bindings, boundAction what, bool withButton = true);
// The same as a screen shows them, in the player's language (UTF-8): "Leertaste oder A".
std::string shownBoundNames(const controlBindings& bindings, boundAction what, bool withButton = true);
// Why a key cannot be bound ("Tab moves between rows"); nullptr for a key a player may bind.
const char* fixedKeyPurpose(sf::Keyboard::Key key);
// Whether two different actions may share a key or button: only where no screen reads both.
bool maySharePress(boundAction one, boundAction other);

// One action's keys (Unknown for an empty place) and pad button.
struct actionKeys {
    std::array<sf::Keyboard::Key, kKeysPerAction> keys{{sf::Keyboard::Unknown, sf::Keyboard::Unknown}};
    std::optional<unsigned> button;
    bool has(sf::Keyboard::Key key) const { return key != sf::Keyboard::Unknown && (keys[0] == key || keys[1] == key); }
    bool operator==(const actionKeys& other) const { return keys == other.keys && button == other.button; }
    bool operator!=(const actionKeys& other) const { return !(*this == other); }
};

// What a change of binding did, and the one line the controls screen shows for it (empty when
// there is nothing to say): "Space was fire's; fire now has Return".
struct rebinding {
    bool changed = false;
    std::string note;
};

class controlBindings {
public:
    // The defaults.
    controlBindings();

    const actionKeys& of(boundAction what) const { return m_actions[static_cast<std::size_t>(what)]; }
    // Sets an action's keys and button as they are, for the file's reader; problem() says
    // whether the whole can be played with.
    void set(boundAction what, const actionKeys& keys) { m_actions[static_cast<std::size_t>(what)] = keys; }

    // What a press of the key or the button asks for: the actions bound to it and the fixed ones.
    actionSet keyActions(sf::Keyboard::Key key) const;
    actionSet buttonActions(unsigned button) const;

    // Puts `key` in place `slot` (0 or 1) of `what`. A key bound to another action that may not
    // share it is swapped: that action takes the key `what` gives up, or none when it had none
    // there (or when the key it gives up clashes for the other). A fixed key is refused.
    rebinding bindKey(boundAction what, std::size_t slot, sf::Keyboard::Key key);
    // The same for the pad button of `what`.
    rebinding bindButton(boundAction what, unsigned button);

    // Why a table made by hand cannot be played with: an action without a key (which no change on
    // the controls screen makes), a fixed key bound, a key or button twice on one action, or shared
    // by two actions that may not share it. nullopt when it can.
    std::optional<std::string> problem() const;

    bool operator==(const controlBindings& other) const { return m_actions == other.m_actions; }
    bool operator!=(const controlBindings& other) const { return !(*this == other); }

private:
    std::array<actionKeys, kBoundActionCount> m_actions;
};

}  // namespace korvane
