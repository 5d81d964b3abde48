/*
 * Maps keys and pad buttons to the actions they ask for, and changes that mapping without leaving
 * an action keyless. Two tables set the ground: kBound holds the actions a player can rebind with
 * their defaults, and the fixed tables hold keys and buttons with a set meaning. keyActions and
 * buttonActions look an input up, while bindKey and bindButton work on a copy, trade inputs with
 * the present holders and store the copy only if no step refuses. problem checks a whole set
 * against the same rules, with maySharePress deciding which actions may have an input in common.
 */
#include "input/controlBindings.hpp"
#include "language/translation.hpp"

#include "input/keyNames.hpp"

#include <utility>

namespace korvane {

namespace {

using sf::Keyboard;

// One row for each boundAction, in the order of its values, because the value is used as the index
// and the index is cast back to a value. Keyboard::Unknown in the defaults marks an empty key
// slot.
struct boundLook {
    const char* name;
    actionSet keyPress;     // what one of its keys asks for
    actionSet buttonPress;  // what its pad button asks for
    actionKeys defaults;
};

// Escape also quits from the menu, which no single pad button does; a key that takes only takes,
// while the pad's take also ends a screen that would end by itself.
const std::array<boundLook, kBoundActionCount> kBound{{
    {NC_("action", "left"),
     actionSet::of({action::left}),
     actionSet::of({action::left}),
     {{{Keyboard::Left, Keyboard::Unknown}}, {}}},
    {NC_("action", "right"),
     actionSet::of({action::right}),
     actionSet::of({action::right}),
     {{{Keyboard::Right, Keyboard::Unknown}}, {}}},
    {NC_("action", "up"),
     actionSet::of({action::up}),
     actionSet::of({action::up}),
     {{{Keyboard::Up, Keyboard::Unknown}}, {}}},
    {NC_("action", "down"),
     actionSet::of({action::down}),
     actionSet::of({action::down}),
     {{{Keyboard::Down, Keyboard::Unknown}}, {}}},
    {NC_("action", "fire"),
     actionSet::of({action::fire}),
     actionSet::of({action::fire}),
     {{{Keyboard::Space, Keyboard::Unknown}}, 0}},
    {NC_("action", "pause"),
     actionSet::of({action::pause}),
     actionSet::of({action::pause}),
     {{{Keyboard::P, Keyboard::Unknown}}, 7}},
    {NC_("action", "leave"),
     actionSet::of({action::back, action::quit, action::leave, action::dismiss}),
     actionSet::of({action::back, action::leave, action::dismiss}),
     {{{Keyboard::Escape, Keyboard::Unknown}}, 6}},
    {NC_("action", "take"),
     actionSet::of({action::accept}),
     actionSet::of({action::accept, action::dismiss}),
     {{{Keyboard::Return, Keyboard::Unknown}}, 0}},
}};

const boundLook& look(boundAction what) { return kBound[static_cast<std::size_t>(what)]; }

// A key whose actions hold whatever the player has bound. The purpose text is also the reason
// shown when a binding to the key is refused.
struct fixedKey {
    Keyboard::Key key;
    actionSet actions;
    const char* purpose;
};

// F11 switches the screen mode before any screen sees it; it is here only to be kept from a
// binding.
const std::array<fixedKey, 7> kFixedKeys{{
    {Keyboard::Tab, actionSet::of({action::nextRow}), N_("Tab moves between rows")},
    {Keyboard::Delete, actionSet::of({action::clearWave}), N_("Delete is a practice key")},
    {Keyboard::B, actionSet::of({action::callBoss}), N_("B is a practice key")},
    {Keyboard::F, actionSet::of({action::winLevel, action::fastForward}), N_("F is a practice key")},
    {Keyboard::L, actionSet::of({action::loseLevel}), N_("L is a practice key")},
    {Keyboard::K, actionSet::of({action::loseLife}), N_("K is a practice key")},
    {Keyboard::F11, actionSet{}, N_("F11 switches the screen mode")},
}};

struct fixedButton {
    unsigned button;
    actionSet actions;
};

// B goes back but never quits or leaves a fight; the right shoulder speeds a replay up. Each
// gives way to an action bound to it.
const std::array<fixedButton, 2> kFixedButtons{{
    {1, actionSet::of({action::back, action::dismiss})},
    {5, actionSet::of({action::fastForward})},
}};

constexpr std::array<const char*, 8> kButtonNames{{"A", "B", "X", "Y", "LB", "RB", "Back", "Start"}};

// "Space was fire's; fire now has Return", for each action that gave the key up, in one line;
// `given` empty when it keeps its other key.
void addNote(std::string& note, const std::string& taken, boundAction from, const std::string& given) {
    if (!note.empty()) note += "; ";
    const std::string name = shownActionName(from);
    note += given.empty() ? fillUtf8(trUtf8("{1} was {2}'s; {2} keeps its other key"), {taken, name})
                          : fillUtf8(trUtf8("{1} was {2}'s; {2} now has {3}"), {taken, name, given});
}

}  // namespace

const char* boundActionName(boundAction what) { return look(what).name; }

std::string shownActionName(boundAction what) { return trcUtf8("action", look(what).name); }

// Matches the untranslated name exactly, so a name from shownActionName may not be found in
// another language.
std::optional<boundAction> boundActionNamed(std::string_view name) {
    for (std::size_t i = 0; i < kBound.size(); ++i)
        if (name == kBound[i].name) return static_cast<boundAction>(i);
    return std::nullopt;
}

// Stays the same in every language, unlike shownPadButtonName: 0 gives "A", and 8, the first past
// the table, gives "button 8".
std::string padButtonName(unsigned button) {
    if (button < kButtonNames.size()) return kButtonNames[button];
    return "button " + std::to_string(button);
}

std::string shownPadButtonName(unsigned button) {
    if (button < kButtonNames.size()) return kButtonNames[button];
    // TRANSLATORS: a pad's button the pad prints no name on, by its number.
    return fillUtf8(trUtf8("button {1}"), {std::to_string(button)});
}

std::string boundNames(const controlBindings& bindings, boundAction what, bool withButton) {
    const actionKeys& bound = bindings.of(what);
    std::string names;
    const auto add = [&](const std::string& name) { names += (names.empty() ? "" : " or ") + name; };
    for (const Keyboard::Key key : bound.keys)
        if (key != Keyboard::Unknown) add(keyName(key));
    if (withButton && bound.button) add(padButtonName(*bound.button));
    return names;
}

std::string shownBoundNames(const controlBindings& bindings, boundAction what, bool withButton) {
    const actionKeys& bound = bindings.of(what);
    std::string names;
    const auto add = [&](const std::string& name) {
        // Joins through a translated pattern, so a language can reorder the words; a third name is
        // joined to the pair already made.
        names = names.empty() ? name : fillUtf8(trUtf8("{1} or {2}"), {names, name});
    };
    for (const Keyboard::Key key : bound.keys)
        if (key != Keyboard::Unknown) add(shownKeyName(key));
    if (withButton && bound.button) add(shownPadButtonName(*bound.button));
    return names;
}

// Also serves as the test for a fixed key: null means the key is free to bind.
const char* fixedKeyPurpose(Keyboard::Key key) {
    for (const fixedKey& fixed : kFixedKeys)
        if (fixed.key == key) return fixed.purpose;
    return nullptr;
}

// The order of the two does not matter, but sharing does not carry over: take may share with fire
// and with pause, yet fire and pause may not share with each other.
bool maySharePress(boundAction one, boundAction other) {
    const auto pair = [&](boundAction a, boundAction b) {
        return (one == a && other == b) || (one == b && other == a);
    };
    return pair(boundAction::take, boundAction::fire) || pair(boundAction::take, boundAction::pause);
}

controlBindings::controlBindings() {
    for (std::size_t i = 0; i < kBound.size(); ++i) m_actions[i] = kBound[i].defaults;
}

actionSet controlBindings::keyActions(Keyboard::Key key) const {
    actionSet actions;
    for (const fixedKey& fixed : kFixedKeys)
        if (fixed.key == key) actions.press(fixed.actions);
    // A shared key asks for all its holders' actions: if Return is bound to fire as well as take,
    // it gives both fire and accept.
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        if (m_actions[i].has(key)) actions.press(kBound[i].keyPress);
    return actions;
}

actionSet controlBindings::buttonActions(unsigned button) const {
    actionSet actions;
    bool bound = false;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i].button != button) continue;
        actions.press(kBound[i].buttonPress);
        bound = true;
    }
    // Fixed meanings count only for a button nobody has bound. Button 1 gives back and dismiss by
    // default, but only fire once fire is bound to it. Button 0 by default gives fire, accept and
    // dismiss, as fire and take share it.
    if (!bound)
        for (const fixedButton& fixed : kFixedButtons)
            if (fixed.button == button) actions.press(fixed.actions);
    return actions;
}

// Puts the key in one slot of the action and offers the slot's old key to whoever must give the
// new one up. With the defaults, binding fire's first slot to P leaves pause with Space. A key out
// of range, which includes Unknown, or already in the slot changes nothing.
rebinding controlBindings::bindKey(boundAction what, std::size_t slot, Keyboard::Key key) {
    if (key < 0 || key >= Keyboard::KeyCount || slot >= kKeysPerAction) return {};
    if (const char* purpose = fixedKeyPurpose(key))
        return {false, fillUtf8(trUtf8("{1}: it stays as it is"), {trUtf8(purpose)})};
    // The loop below may refuse after it has already altered an earlier holder, so the edits go to
    // a copy and the current bindings stay whole.
    controlBindings next = *this;
    actionKeys& mine = next.m_actions[static_cast<std::size_t>(what)];
    // This is Unknown when the slot was empty, and then a holder gets nothing in return.
    const Keyboard::Key given = mine.keys[slot];
    if (given == key) return {};
    rebinding result{true, ""};
    const std::size_t other = 1 - slot;
    if (mine.keys[other] == key) {
        // Its own other key: the two change places.
        std::swap(mine.keys[other], mine.keys[slot]);
        *this = next;
        return result;
    }
    mine.keys[slot] = key;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        const auto holder = static_cast<boundAction>(i);
        actionKeys& theirs = next.m_actions[i];
        // Holders that may share keep the key, so binding fire to Return leaves take as it was.
        // There can be more than one holder to displace, such as fire and take on the same key, so
        // the loop goes on after the first.
        if (holder == what || maySharePress(what, holder) || !theirs.has(key)) continue;
        // The key given up goes to them unless they have it already or share it with one who may
        // not share it with them.
        Keyboard::Key swapped = given;
        if (theirs.has(swapped)) swapped = Keyboard::Unknown;
        // Suppose take has Return and P, sharing P with pause, and asks for left's only key in
        // place of P. P cannot pass to left because pause still has it, so left would end up with
        // no key and the change is refused.
        for (std::size_t j = 0; j < m_actions.size() && swapped != Keyboard::Unknown; ++j)
            if (j != i && next.m_actions[j].has(swapped) && !maySharePress(holder, static_cast<boundAction>(j)))
                swapped = Keyboard::Unknown;
        // One of the two slots is known to hold the key, so if it is not the first it is the
        // second.
        theirs.keys[theirs.keys[0] == key ? 0 : 1] = swapped;
        // No action is left without a key.
        if (theirs.keys[0] == Keyboard::Unknown && theirs.keys[1] == Keyboard::Unknown)
            return {false, fillUtf8(trUtf8("{1} is {2}'s only key: give {2} another first"),
                                    {shownKeyName(key), shownActionName(holder)})};
        addNote(result.note, shownKeyName(key), holder, swapped == Keyboard::Unknown ? "" : shownKeyName(swapped));
    }
    *this = next;
    return result;
}

// Works like bindKey with a single slot, but has no refusal for fixed buttons, since those give
// way to a binding. An action may start without a button; it then has none to trade and cannot
// take one from an action that may not share it.
rebinding controlBindings::bindButton(boundAction what, unsigned button) {
    if (button >= kPadButtonCount) return {};
    controlBindings next = *this;
    actionKeys& mine = next.m_actions[static_cast<std::size_t>(what)];
    const std::optional<unsigned> given = mine.button;
    if (given == button) return {};
    rebinding result{true, ""};
    mine.button = button;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        const auto holder = static_cast<boundAction>(i);
        actionKeys& theirs = next.m_actions[i];
        if (holder == what || maySharePress(what, holder) || theirs.button != button) continue;
        std::optional<unsigned> swapped = given;
        // With the defaults, fire can take button 7: pause gets 0, which it may share with take.
        // Fire cannot take 6, because leave would get 0 while take still has it, and those two may
        // not share.
        for (std::size_t j = 0; j < m_actions.size() && swapped; ++j)
            if (j != i && next.m_actions[j].button == swapped && !maySharePress(holder, static_cast<boundAction>(j)))
                swapped.reset();
        // An action that has a button keeps one.
        if (!swapped)
            return {false, fillUtf8(trUtf8("{1} is {2}'s only button: give {2} another first"),
                                    {shownPadButtonName(button), shownActionName(holder)})};
        theirs.button = swapped;
        addNote(result.note, shownPadButtonName(button), holder, shownPadButtonName(*swapped));
    }
    *this = next;
    return result;
}

// Returns the first broken rule in untranslated words, or nullopt when the set keeps them all.
// Each action needs at least one key, while a missing button is no problem.
std::optional<std::string> controlBindings::problem() const {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        const actionKeys& keys = m_actions[i];
        const std::string name = kBound[i].name;
        for (const Keyboard::Key key : keys.keys) {
            if (key == Keyboard::Unknown) continue;
            if (key < 0 || key >= Keyboard::KeyCount) return name + " has no such key";
            if (fixedKeyPurpose(key)) return name + " takes " + keyName(key) + ", which stays as it is";
        }
        if (keys.keys[0] == Keyboard::Unknown && keys.keys[1] == Keyboard::Unknown) return name + " has no key";
        if (keys.keys[0] != Keyboard::Unknown && keys.keys[0] == keys.keys[1])
            return name + " has " + keyName(keys.keys[0]) + " twice";
        if (keys.button && *keys.button >= kPadButtonCount) return name + " has no such button";
        // Sharing works the same both ways, so comparing with later actions covers each pair once.
        for (std::size_t j = i + 1; j < m_actions.size(); ++j) {
            if (maySharePress(static_cast<boundAction>(i), static_cast<boundAction>(j))) continue;
            const std::string both = name + " and " + kBound[j].name;
            for (const Keyboard::Key key : keys.keys)
                if (m_actions[j].has(key)) return both + " share " + keyName(key);
            // The first test is needed because two empty optionals compare equal, and two actions
            // without a button share nothing.
            if (keys.button && keys.button == m_actions[j].button)
                return both + " share " + padButtonName(*keys.button);
        }
    }
    return std::nullopt;
}

}  // namespace korvane
