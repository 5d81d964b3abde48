#pragma once
// The captions that introduce each wave and the boss: three lines of advice, then "Ready..."
// and "Go!!!", two seconds each, ten seconds in all.

#include "input/controlBindings.hpp"
#include "language/translation.hpp"

#include <SFML/System/Time.hpp>

#include <array>
#include <optional>
#include <string>

namespace korvane {

// How long each wave's and the boss's introduction lasts: no keys, no fight, the caption shown.
inline const sf::Time kIntroLength = sf::seconds(10.f);

// When "Ready..." shows: an introduction the player has seen whole may be cut short to here.
inline const sf::Time kReadyAt = sf::seconds(6.f);

// Rows 0 to 2 introduce waves 1 to 3, row 3 the boss. The first wave's second and third lines
// are said with the default keys; captionAt names the keys in force.
inline constexpr std::array<std::array<const char*, 3>, 4> kIntroCaptions{{
    {N_("Time to destroy \nsome alien ships!"), N_("Press the arrow \nkeys to move..."),
     N_("Press the space \nbar to fire...")},
    {N_("In Korvane,\nenemies come in waves."), N_("Destroy enemy ships\nas quickly and\naccurately as possible."),
     N_("The more quickly\nand accurately you\ndestroy each wave,\nthe higher your\nscore will be.")},
    {N_("In each level of Korvane,\nyou will encounter a boss."),
     N_("After three waves of enemies,\na boss fight commences."),
     N_("Each boss has its\nunique weaknesses, and\nyou must learn to exploit them.")},
    {N_("Bosses are capable of\ndealing catastrophic damage..."),
     N_("Fortunately for you,\n-Killer- has some weaknesses."), N_("Try firing into\nthe eyes...")},
}};
inline constexpr int kBossIntroRow = 3;

// How the caption looks at one moment of its sequence.
struct captionLook {
    std::string text;
    unsigned characterSize;
    float offsetY;   // in units of the horizontal scale; negative lifts the text
    bool fullScale;  // false while the box is still springing open (the level grows it)
};

// The look at `seconds` into the sequence of `row`; nothing at the exact two-second marks and
// from ten seconds on, when the caption keeps the look it was built with. The advice that names
// keys names those of `keys` (with the default keys, the table's own lines).
std::optional<captionLook> captionAt(int row, float seconds, const controlBindings& keys = controlBindings());

// "Press " the keys named and what they do ("to fire..."): the names run over lines of about
// thirty letters, a line broken only between two names, and what they do stands on a line of its
// own; each line but the last keeps its closing space, as the table's do: "Press W, S, A, D \nto
// move...".
std::string pressCaption(const std::string& keys, const std::string& deed);

}  // namespace korvane
