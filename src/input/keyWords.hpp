#pragma once
// The words a text names an action's keys with. While the action has the keys it has always had,
// the text keeps its own words for them ("the arrow keys", "the space bar"); once the player has
// given it others, it names the keys in force ("W, S, A, D", "Space or LControl"). So a caption
// or a tab never tells the player to press a key that no longer does what it says.

#include "input/controlBindings.hpp"

#include <string>
#include <vector>

namespace korvane {

// The directions the ship moves in, in the order the texts name them.
inline const std::vector<boundAction> kMoveActions{boundAction::up, boundAction::down, boundAction::left,
                                                   boundAction::right};

// Whether every action of `actions` has its default keys (its pad button aside).
bool hasUsualKeys(const controlBindings& bindings, const std::vector<boundAction>& actions);
// The keys of `what`, joined by " or "; `usual` while they are its default keys. An action with
// no key at all (a pad player's) is named by its pad button.
std::string keyWords(const controlBindings& bindings, boundAction what, const std::string& usual);
// The keys that move the ship: `usual` while the four directions have their default keys, else
// each direction's keys, up, down, left and right, joined by ", ".
std::string moveKeyWords(const controlBindings& bindings, const std::string& usual);
// The keys of every action of `actions` and then their pad buttons, each named once, as one list:
// fire and take give "Space, Return or A".
std::string keysAndButtonsOf(const controlBindings& bindings, const std::vector<boundAction>& actions);
// What stands between two names of a list, in the player's language: " or " before the last,
// else ", ".
std::string listSeparator(bool last);
// Names joined as a sentence lists them: "Space", "Space or Return", "Space, Return or A".
std::string orList(const std::vector<std::string>& names);

}  // namespace korvane
