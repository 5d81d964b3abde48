#include "input/keyWords.hpp"

#include "input/keyNames.hpp"

#include <algorithm>

namespace korvane {

namespace {

const controlBindings& defaults() {
    static const controlBindings kDefaults;
    return kDefaults;
}

}  // namespace

std::string orList(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

std::string keysAndButtonsOf(const controlBindings& bindings, const std::vector<boundAction>& actions) {
    std::vector<std::string> names;
    const auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const boundAction what : actions)
        for (const sf::Keyboard::Key key : bindings.of(what).keys)
            if (key != sf::Keyboard::Unknown) add(keyName(key));
    for (const boundAction what : actions)
        if (const std::optional<unsigned> button = bindings.of(what).button) add(padButtonName(*button));
    return orList(names);
}

bool hasUsualKeys(const controlBindings& bindings, const std::vector<boundAction>& actions) {
    return std::all_of(actions.begin(), actions.end(),
                       [&](boundAction what) { return bindings.of(what).keys == defaults().of(what).keys; });
}

std::string keyWords(const controlBindings& bindings, boundAction what, const std::string& usual) {
    if (hasUsualKeys(bindings, {what})) return usual;
    const actionKeys& bound = bindings.of(what);
    std::string names;
    for (const sf::Keyboard::Key key : bound.keys)
        if (key != sf::Keyboard::Unknown) names += (names.empty() ? "" : " or ") + std::string(keyName(key));
    if (names.empty() && bound.button) return padButtonName(*bound.button);
    return names;
}

std::string moveKeyWords(const controlBindings& bindings, const std::string& usual) {
    if (hasUsualKeys(bindings, kMoveActions)) return usual;
    std::string text;
    for (const boundAction direction : kMoveActions) {
        const std::string words = keyWords(bindings, direction, keyName(defaults().of(direction).keys[0]));
        if (!words.empty()) text += (text.empty() ? "" : ", ") + words;
    }
    return text;
}

}  // namespace korvane
