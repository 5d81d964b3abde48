#include "input/keyNames.hpp"
#include "language/translation.hpp"

#include <array>

namespace korvane {

namespace {

// In the order of the library's key codes, from A (0) to Pause. Enter goes by its other name in
// the library, Return, which is what the game's texts have always called it.
constexpr std::array<const char*, sf::Keyboard::KeyCount> kNames{{
    "A",       "B",        "C",        "D",         "E",       "F",         "G",        "H",       "I",
    "J",       "K",        "L",        "M",         "N",       "O",         "P",        "Q",       "R",
    "S",       "T",        "U",        "V",         "W",       "X",         "Y",        "Z",       "Num0",
    "Num1",    "Num2",     "Num3",     "Num4",      "Num5",    "Num6",      "Num7",     "Num8",    "Num9",
    "Escape",  "LControl", "LShift",   "LAlt",      "LSystem", "RControl",  "RShift",   "RAlt",    "RSystem",
    "Menu",    "LBracket", "RBracket", "Semicolon", "Comma",   "Period",    "Quote",    "Slash",   "Backslash",
    "Tilde",   "Equal",    "Hyphen",   "Space",     "Return",  "Backspace", "Tab",      "PageUp",  "PageDown",
    "End",     "Home",     "Insert",   "Delete",    "Add",     "Subtract",  "Multiply", "Divide",  "Left",
    "Right",   "Up",       "Down",     "Numpad0",   "Numpad1", "Numpad2",   "Numpad3",  "Numpad4", "Numpad5",
    "Numpad6", "Numpad7",  "Numpad8",  "Numpad9",   "F1",      "F2",        "F3",       "F4",      "F5",
    "F6",      "F7",       "F8",       "F9",        "F10",     "F11",       "F12",      "F13",     "F14",
    "F15",     "Pause",
}};

// The keys whose names a language says in its own words on screen ("Leertaste"); the others
// (letters, digits, F1...) are shown as the keyboard prints them.
[[maybe_unused]] constexpr const char* kNamesInWords[] = {
    NC_("key", "Escape"),   NC_("key", "Space"),  NC_("key", "Return"), NC_("key", "Backspace"),
    NC_("key", "Tab"),      NC_("key", "Delete"), NC_("key", "Insert"), NC_("key", "Left"),
    NC_("key", "Right"),    NC_("key", "Up"),     NC_("key", "Down"),   NC_("key", "PageUp"),
    NC_("key", "PageDown"), NC_("key", "Home"),   NC_("key", "End"),    NC_("key", "Pause"),
};

// The same letters, the one in either case: a hand-edited file may write "space" or "LEFT".
bool sameLetters(std::string_view one, std::string_view other) {
    if (one.size() != other.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < one.size(); ++i)
        if (lower(one[i]) != lower(other[i])) return false;
    return true;
}

}  // namespace

const char* keyName(sf::Keyboard::Key key) {
    if (key < 0 || key >= sf::Keyboard::KeyCount) return "?";
    return kNames[static_cast<std::size_t>(key)];
}

std::string shownKeyName(sf::Keyboard::Key key) { return trcUtf8("key", keyName(key)); }

std::optional<sf::Keyboard::Key> keyNamed(std::string_view name) {
    // A name is a dozen letters at most, so a longer text is no key and is not compared.
    if (name.size() > 12) return std::nullopt;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (sameLetters(name, kNames[i])) return static_cast<sf::Keyboard::Key>(i);
    return std::nullopt;
}

}  // namespace korvane
