/*
 * Puts the bound keys and pad buttons into words for the screens, in the player's language. One
 * path lists everything bound to a group of actions, each name once. The other lets a caller pass
 * its own wording, which stands while the keys are the defaults and gives way to the bound names
 * once they are changed.
 */
#include "input/keyWords.hpp"
#include "language/translation.hpp"

#include "input/keyNames.hpp"

#include <algorithm>

namespace korvane {

namespace {

// Built once and kept, since each comparison with the usual keys needs it.
const controlBindings& defaults() {
    static const controlBindings kDefaults;
    return kDefaults;
}

}  // namespace

std::string listSeparator(bool last) {
    // TRANSLATORS: what stands between the last two names of a list ("Space or Return"), spaces
    // included.
    if (last) return trUtf8(" or ");
    // TRANSLATORS: what stands between the other names of a list ("W, S, A, D"), spaces included.
    return trUtf8(", ");
}

// Three names A, B and C become "A, B or C" in English: the separator before the last name is the
// or, the earlier ones are commas. One name stands alone, and no names give an empty text.
std::string orList(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += listSeparator(i + 1 == names.size());
        text += names[i];
    }
    return text;
}

std::string keysAndButtonsOf(const controlBindings& bindings, const std::vector<boundAction>& actions) {
    std::vector<std::string> names;
    const auto add = [&](const std::string& name) {
        // Names are compared as shown, so a button that two of the actions share is listed once.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const boundAction what : actions)
        for (const sf::Keyboard::Key key : bindings.of(what).keys)
            if (key != sf::Keyboard::Unknown) add(shownKeyName(key));
    // A second pass over the actions, so that all the keys come before the first button.
    for (const boundAction what : actions)
        if (const std::optional<unsigned> button = bindings.of(what).button) add(shownPadButtonName(*button));
    return orList(names);
}

// Pad buttons are not compared: a changed button alone still counts as usual. The order of the two
// keys does matter.
bool hasUsualKeys(const controlBindings& bindings, const std::vector<boundAction>& actions) {
    return std::all_of(actions.begin(), actions.end(),
                       [&](boundAction what) { return bindings.of(what).keys == defaults().of(what).keys; });
}

std::string keyWords(const controlBindings& bindings, boundAction what, const std::string& usual) {
    if (hasUsualKeys(bindings, {what})) return usual;
    const actionKeys& bound = bindings.of(what);
    std::string names;
    for (const sf::Keyboard::Key key : bound.keys)
        if (key != sf::Keyboard::Unknown) names += (names.empty() ? "" : listSeparator(true)) + shownKeyName(key);
    // The button is named only when the action has no key at all; with neither, the text is empty.
    if (names.empty() && bound.button) return shownPadButtonName(*bound.button);
    return names;
}

std::string moveKeyWords(const controlBindings& bindings, const std::string& usual) {
    if (hasUsualKeys(bindings, kMoveActions)) return usual;
    std::string text;
    for (const boundAction direction : kMoveActions) {
        // A direction still on its defaults gives only its first key, even if it has a second,
        // while a changed one gives all its keys. Commas part the directions throughout, since one
        // direction may hold an or itself: "W or Up, S".
        const std::string words = keyWords(bindings, direction, shownKeyName(defaults().of(direction).keys[0]));
        if (!words.empty()) text += (text.empty() ? "" : listSeparator(false)) + words;
    }
    return text;
}

}  // namespace korvane
