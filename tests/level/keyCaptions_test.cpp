// Texts that name keys name the keys in force: the first wave's advice and the hint that an
// introduction may be cut short, for the default keys (the game's own words) and for keys of
// the player's own.

#include "input/keyWords.hpp"
#include "level/captions.hpp"
#include "level/levelRig.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane::testing {
namespace {

using sf::Keyboard;

// One change from the default keys: a key put in a place of an action (a pad button for slot -1).
struct keyChange {
    boundAction what;
    int slot;
    int code;
};

controlBindings boundWith(const std::vector<keyChange>& changes) {
    controlBindings bindings;
    for (const keyChange& change : changes) {
        const rebinding done = change.slot < 0 ? bindings.bindButton(change.what, static_cast<unsigned>(change.code))
                                               : bindings.bindKey(change.what, static_cast<std::size_t>(change.slot),
                                                                  static_cast<Keyboard::Key>(change.code));
        EXPECT_TRUE(done.changed) << done.note;
    }
    return bindings;
}

struct wordsCase {
    const char* name;
    std::vector<keyChange> changes;
    const char* moveCaption;  // three seconds into the first wave
    const char* fireCaption;  // five seconds in
    const char* skipHint;
};

class KeyCaptions : public ::testing::TestWithParam<wordsCase> {};

TEST_P(KeyCaptions, NameTheKeysInForce) {
    const wordsCase& c = GetParam();
    const controlBindings keys = boundWith(c.changes);
    const std::optional<captionLook> moving = captionAt(0, 3.f, keys);
    const std::optional<captionLook> firing = captionAt(0, 5.f, keys);
    ASSERT_TRUE(moving && firing);
    EXPECT_EQ(moving->text, c.moveCaption);
    EXPECT_EQ(firing->text, c.fireCaption);
    EXPECT_EQ(keysAndButtonsOf(keys, {boundAction::fire, boundAction::take}) + ": skip", c.skipHint);
    // The other waves' advice names no keys.
    EXPECT_EQ(captionAt(1, 3.f, keys)->text, kIntroCaptions[1][1]);
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, KeyCaptions,
    ::testing::Values(wordsCase{"Defaults",
                                {},
                                "Press the arrow \nkeys to move...",
                                "Press the space \nbar to fire...",
                                "Space, Return or A: skip"},
                      // Only a pad button changed: the keys are the same, and so are the words.
                      wordsCase{"PadButtonOnly",
                                {{boundAction::fire, -1, 2}},
                                "Press the arrow \nkeys to move...",
                                "Press the space \nbar to fire...",
                                "Space, Return, X or A: skip"},
                      wordsCase{"OwnDirections",
                                {{boundAction::up, 0, Keyboard::W},
                                 {boundAction::down, 0, Keyboard::S},
                                 {boundAction::left, 0, Keyboard::A},
                                 {boundAction::right, 0, Keyboard::D}},
                                "Press W, S, A, D \nto move...",
                                "Press the space \nbar to fire...",
                                "Space, Return or A: skip"},
                      wordsCase{"OneDirection",
                                {{boundAction::up, 0, Keyboard::W}},
                                "Press W, Down, Left, Right \nto move...",
                                "Press the space \nbar to fire...",
                                "Space, Return or A: skip"},
                      // Each direction's second key: the names run over two lines, never broken in one.
                      wordsCase{"TwoKeysEach",
                                {{boundAction::up, 1, Keyboard::W},
                                 {boundAction::down, 1, Keyboard::S},
                                 {boundAction::left, 1, Keyboard::A},
                                 {boundAction::right, 1, Keyboard::D}},
                                "Press Up or W, Down or S, \nLeft or A, Right or D \nto move...",
                                "Press the space \nbar to fire...",
                                "Space, Return or A: skip"},
                      wordsCase{"OwnFire",
                                {{boundAction::fire, 0, Keyboard::LControl}},
                                "Press the arrow \nkeys to move...",
                                "Press LControl \nto fire...",
                                "LControl, Return or A: skip"},
                      wordsCase{"SecondFireKeyAndOwnTake",
                                {{boundAction::fire, 1, Keyboard::LControl}, {boundAction::take, 0, Keyboard::Insert}},
                                "Press the arrow \nkeys to move...",
                                "Press Space or LControl \nto fire...",
                                "Space, LControl, Insert or A: skip"},
                      // Take may share fire's key: it is named once.
                      wordsCase{"TakeSharesFire",
                                {{boundAction::take, 0, Keyboard::Space}},
                                "Press the arrow \nkeys to move...",
                                "Press the space \nbar to fire...",
                                "Space or A: skip"}),
    [](const auto& info) { return std::string(info.param.name); });

// The level says the advice with the keys the player plays with.
TEST(KeyCaptions, TheLevelNamesThePlayersKeys) {
    controlSettings controls;
    controls.bindings.bindKey(boundAction::fire, 0, Keyboard::LControl);
    const scopedControls inForce(controls);
    levelRig rig;
    ASSERT_TRUE(rig.start());
    ASSERT_TRUE(rig.play(300));
    EXPECT_EQ(std::string(rig.level->captions().wave().m_label.getString()), "Press LControl \nto fire...");
}

}  // namespace
}  // namespace korvane::testing
