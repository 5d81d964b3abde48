#pragma once
// The names of the keyboard's keys as the multimedia library names its key codes ("Left",
// "Space", "A", "Num1", "F11"), one table for the controls file, the controls screen, the
// Controls tab and the help text.

#include <SFML/Window/Keyboard.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The key's name; "?" for Unknown or a code outside the library's keys.
const char* keyName(sf::Keyboard::Key key);
// The key's name as a screen shows it, in the player's language (UTF-8): the same as keyName in
// English.
std::string shownKeyName(sf::Keyboard::Key key);
// The key a name names, as keyName writes it in any case ("Left", "left", "LEFT"); nullopt for
// any other text.
std::optional<sf::Keyboard::Key> keyNamed(std::string_view name);

}  // namespace korvane
