// The player's keys and buttons: binding a free key, swapping one bound elsewhere, the pad's
// buttons, the keys that stay fixed and going back to the defaults.

#include "input/controlBindings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using sf::Keyboard;

// One change from the defaults, or from the defaults after `before`.
struct rebindStep {
    boundAction what;
    int slot;  // the key's place, or -1 for the pad button
    int code;  // the key, or the button
};

struct rebindCase {
    const char* name;
    std::vector<rebindStep> before;
    rebindStep change;
    bool changed;
    std::string note;
    // What the actions that changed hold afterwards; the rest keep what they had.
    std::vector<std::pair<boundAction, actionKeys>> after;
};

rebinding apply(controlBindings& bindings, const rebindStep& step) {
    if (step.slot < 0) return bindings.bindButton(step.what, static_cast<unsigned>(step.code));
    return bindings.bindKey(step.what, static_cast<std::size_t>(step.slot), static_cast<Keyboard::Key>(step.code));
}

actionKeys keysOf(Keyboard::Key first, Keyboard::Key second, std::optional<unsigned> button) {
    actionKeys keys;
    keys.keys = {first, second};
    keys.button = button;
    return keys;
}

constexpr Keyboard::Key kNone = Keyboard::Unknown;

class Rebinding : public ::testing::TestWithParam<rebindCase> {};

TEST_P(Rebinding, ChangesWhatItShouldAndSaysSo) {
    const rebindCase& c = GetParam();
    controlBindings bindings;
    for (const rebindStep& step : c.before) ASSERT_TRUE(apply(bindings, step).changed);
    controlBindings expected = bindings;
    for (const auto& [what, keys] : c.after) expected.set(what, keys);

    const rebinding result = apply(bindings, c.change);
    EXPECT_EQ(result.changed, c.changed);
    EXPECT_EQ(result.note, c.note);
    for (std::size_t i = 0; i < kBoundActionCount; ++i) {
        const auto what = static_cast<boundAction>(i);
        EXPECT_EQ(bindings.of(what), expected.of(what)) << boundActionName(what);
    }
    // Whatever happened, the table can be played with.
    EXPECT_EQ(bindings.problem(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Rebinding,
    ::testing::Values(rebindCase{"AFreeKey",
                                 {},
                                 {boundAction::fire, 1, Keyboard::LControl},
                                 true,
                                 "",
                                 {{boundAction::fire, keysOf(Keyboard::Space, Keyboard::LControl, 0)}}},
                      rebindCase{"AKeyBoundElsewhereIsSwapped",
                                 {},
                                 {boundAction::fire, 0, Keyboard::Left},
                                 true,
                                 "Left was left's; left now has Space",
                                 {{boundAction::fire, keysOf(Keyboard::Left, kNone, 0)},
                                  {boundAction::left, keysOf(Keyboard::Space, kNone, std::nullopt)}}},
                      // A second key taken from an action that has another keeps that one.
                      rebindCase{"ASecondKeyTakenFromOneWithTwo",
                                 {{boundAction::up, 1, Keyboard::W}},
                                 {boundAction::fire, 1, Keyboard::Up},
                                 true,
                                 "Up was up's; up keeps its other key",
                                 {{boundAction::fire, keysOf(Keyboard::Space, Keyboard::Up, 0)},
                                  {boundAction::up, keysOf(kNone, Keyboard::W, std::nullopt)}}},
                      // ... but no action is left without a key.
                      rebindCase{"AnActionsOnlyKeyIsRefused",
                                 {},
                                 {boundAction::fire, 1, Keyboard::Up},
                                 false,
                                 "Up is up's only key: give up another first",
                                 {}},
                      rebindCase{"ItsOwnOtherKeyChangesPlace",
                                 {{boundAction::fire, 1, Keyboard::LControl}},
                                 {boundAction::fire, 0, Keyboard::LControl},
                                 true,
                                 "",
                                 {{boundAction::fire, keysOf(Keyboard::LControl, Keyboard::Space, 0)}}},
                      rebindCase{
                          "TheSameKeyAgainIsNoChange", {}, {boundAction::fire, 0, Keyboard::Space}, false, "", {}},
                      rebindCase{"APracticeKeyStays",
                                 {},
                                 {boundAction::fire, 0, Keyboard::F},
                                 false,
                                 "F is a practice key: it stays as it is",
                                 {}},
                      rebindCase{"TabStays",
                                 {},
                                 {boundAction::take, 1, Keyboard::Tab},
                                 false,
                                 "Tab moves between rows: it stays as it is",
                                 {}},
                      rebindCase{"F11Stays",
                                 {},
                                 {boundAction::pause, 0, Keyboard::F11},
                                 false,
                                 "F11 switches the screen mode: it stays as it is",
                                 {}},
                      // Take is read only in the menus, fire only in the level: they may share a key.
                      rebindCase{"TakeMayShareFire",
                                 {},
                                 {boundAction::take, 0, Keyboard::Space},
                                 true,
                                 "",
                                 {{boundAction::take, keysOf(Keyboard::Space, kNone, 0)}}},
                      rebindCase{"AFreeButton",
                                 {},
                                 {boundAction::fire, -1, 2},
                                 true,
                                 "",
                                 {{boundAction::fire, keysOf(Keyboard::Space, kNone, 2)}}},
                      rebindCase{"AButtonBoundElsewhereIsSwapped",
                                 {},
                                 {boundAction::fire, -1, 7},
                                 true,
                                 "Start was pause's; pause now has A",
                                 {{boundAction::fire, keysOf(Keyboard::Space, kNone, 7)},
                                  {boundAction::pause, keysOf(Keyboard::P, kNone, 0)}}},
                      // Leave cannot take A, which fire keeps: Back stays leave's.
                      rebindCase{"ASwapThatWouldClashIsRefused",
                                 {},
                                 {boundAction::take, -1, 6},
                                 false,
                                 "Back is leave's only button: give leave another first",
                                 {}},
                      // The directions have the sticks; taking A from fire and take would leave them none.
                      rebindCase{"AButtonForADirectionFromActionsWithOne",
                                 {},
                                 {boundAction::up, -1, 0},
                                 false,
                                 "A is fire's only button: give fire another first",
                                 {}},
                      rebindCase{"TheFixedBButtonGivesWay",
                                 {},
                                 {boundAction::fire, -1, 1},
                                 true,
                                 "",
                                 {{boundAction::fire, keysOf(Keyboard::Space, kNone, 1)}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever one change a player makes from the defaults, every key and button of it, the table
// stays one the game can play with.
TEST(Rebinding, NoSingleChangeMakesATableThatCannotBePlayed) {
    for (std::size_t i = 0; i < kBoundActionCount; ++i) {
        const auto what = static_cast<boundAction>(i);
        for (std::size_t slot = 0; slot < kKeysPerAction; ++slot)
            for (int key = 0; key < Keyboard::KeyCount; ++key) {
                controlBindings bindings;
                bindings.bindKey(what, slot, static_cast<Keyboard::Key>(key));
                ASSERT_EQ(bindings.problem(), std::nullopt) << boundActionName(what) << " " << key;
            }
        for (unsigned button = 0; button < kPadButtonCount; ++button) {
            controlBindings bindings;
            bindings.bindButton(what, button);
            ASSERT_EQ(bindings.problem(), std::nullopt) << boundActionName(what) << " button " << button;
        }
    }
}

// A key now bound asks for its action, the one given away for the other, and the pad's B goes
// back again once no action holds it; the defaults are one assignment away.
TEST(Rebinding, PressesFollowTheTableAndTheDefaultsComeBack) {
    controlBindings bindings;
    bindings.bindKey(boundAction::fire, 0, Keyboard::Left);
    bindings.bindButton(boundAction::fire, 1);
    EXPECT_TRUE(bindings.keyActions(Keyboard::Left).pressed(action::fire));
    EXPECT_FALSE(bindings.keyActions(Keyboard::Left).pressed(action::left));
    EXPECT_TRUE(bindings.keyActions(Keyboard::Space).pressed(action::left));
    EXPECT_TRUE(bindings.buttonActions(1).pressed(action::fire));
    EXPECT_FALSE(bindings.buttonActions(1).pressed(action::back));
    EXPECT_TRUE(bindings.buttonActions(0).pressed(action::accept));
    EXPECT_FALSE(bindings.buttonActions(0).pressed(action::fire));
    EXPECT_NE(bindings, controlBindings{});

    bindings = controlBindings{};
    EXPECT_TRUE(bindings.buttonActions(1).pressed(action::back));
    EXPECT_TRUE(bindings.keyActions(Keyboard::Space).pressed(action::fire));
}

TEST(Rebinding, HandMadeTablesThatCannotBePlayedSayWhy) {
    controlBindings twice;
    twice.set(boundAction::fire, keysOf(Keyboard::Left, kNone, 0));
    EXPECT_EQ(twice.problem(), "left and fire share Left");
    controlBindings fixed;
    fixed.set(boundAction::pause, keysOf(Keyboard::K, kNone, 7));
    EXPECT_EQ(fixed.problem(), "pause takes K, which stays as it is");
    controlBindings same;
    same.set(boundAction::pause, keysOf(Keyboard::P, Keyboard::P, 7));
    EXPECT_EQ(same.problem(), "pause has P twice");
    controlBindings button;
    button.set(boundAction::leave, keysOf(Keyboard::Escape, kNone, 7));
    EXPECT_EQ(button.problem(), "pause and leave share Start");
}

}  // namespace
}  // namespace korvane
