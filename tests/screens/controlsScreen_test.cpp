// The controls screen: a key and a pad button bound in the game, the swap's note, the fire and
// introductions rows, the defaults row, and leaving, which saves only a change and goes back to
// where the screen was opened from.

#include "screens/controlsScreen.hpp"

#include "input/controlsFile.hpp"
#include "screens/screenFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace korvane;
using namespace korvane::testing;

class ControlsScreenTest : public screenTest {
protected:
    controlsScreen& open(controlsScreen::from cameFrom = controlsScreen::from::options) {
        m_screen.emplace(cameFrom);
        EXPECT_TRUE(m_screen->start(testWindow()));
        return *m_screen;
    }
    bool send(const sf::Event& event) {
        const bool going = m_screen->handleEvent(testWindow(), event);
        m_screen->endSteps(testWindow());
        return going;
    }
    bool key(sf::Keyboard::Key code) { return send(keyPressed(code)); }
    bool saved() const { return std::filesystem::exists(kControlsPath); }

    scopedControls m_defaults{controlSettings{}};
    std::optional<controlsScreen> m_screen;
};

// Fire's key: Return waits for the new one, Left swaps with left, the note says so; leaving saves
// the change, puts it in force and goes back to the options screen.
TEST_F(ControlsScreenTest, AKeyPressedForAnActionIsBoundSwappedAndSaved) {
    controlsScreen& screen = open();
    for (int row = 0; row < 4; ++row) ASSERT_TRUE(key(sf::Keyboard::Down));
    ASSERT_EQ(screen.m_row, static_cast<std::size_t>(boundAction::fire));
    ASSERT_TRUE(key(sf::Keyboard::Return));
    EXPECT_TRUE(screen.m_waiting);
    EXPECT_EQ(screen.rowTexts(screen.m_row)[1], "press a key");
    ASSERT_TRUE(key(sf::Keyboard::Left));
    EXPECT_FALSE(screen.m_waiting);
    EXPECT_EQ(screen.rowTexts(screen.m_row), (std::vector<std::string>{"fire", "Left", "-", "A"}));
    EXPECT_EQ(screen.m_noteText.getString(), "Left was left's; left now has Space");

    EXPECT_FALSE(key(sf::Keyboard::Escape));
    EXPECT_EQ(controlsScreen::result, 2);
    EXPECT_EQ(
        m_folder.read(kControlsPath),
        "korvane controls 1\nfire tap\nintroductions skippable\nloops off\nkeys left Space\nkeys fire Left\nend\n");
    EXPECT_TRUE(controlsInForce().bindings.keyActions(sf::Keyboard::Left).pressed(action::fire));
}

// With a pad alone: the D-pad moves to fire's button, A waits, X becomes it, B leaves (to the
// Controls tab it came from).
TEST_F(ControlsScreenTest, APadBindsAButtonAndLeaves) {
    controlsScreen& screen = open(controlsScreen::from::info);
    for (int row = 0; row < 4; ++row) {
        ASSERT_TRUE(send(padMoved(sf::Joystick::PovY, 100.f)));
        ASSERT_TRUE(send(padMoved(sf::Joystick::PovY, 0.f)));
    }
    for (int place = 0; place < 3; ++place) {
        ASSERT_TRUE(send(padMoved(sf::Joystick::X, 90.f)));
        ASSERT_TRUE(send(padMoved(sf::Joystick::X, 0.f)));
    }
    ASSERT_EQ(screen.m_place, controlsScreen::kButtonPlace);
    ASSERT_TRUE(send(padPressed(kPadA)));
    EXPECT_EQ(screen.rowTexts(screen.m_row)[3], "press a button");
    // A key while a button is awaited leaves the place as it was.
    ASSERT_TRUE(key(sf::Keyboard::X));
    EXPECT_EQ(screen.rowTexts(screen.m_row)[3], "A");
    ASSERT_TRUE(send(padPressed(kPadA)));
    ASSERT_TRUE(send(padPressed(2)));
    EXPECT_EQ(screen.rowTexts(screen.m_row)[3], "X");

    EXPECT_FALSE(send(padPressed(kPadB)));
    EXPECT_EQ(controlsScreen::result, 3);
    EXPECT_EQ(controlsInForce().bindings.of(boundAction::fire).button, 2u);
    EXPECT_TRUE(saved());
}

// The rows below the actions: fire, the introductions and what follows the boss change with
// Return or Left and Right; the defaults row brings everything back, and leaving then with
// nothing changed writes nothing.
TEST_F(ControlsScreenTest, TheModeRowsToggleAndTheDefaultsRowUndoesEverything) {
    controlsScreen& screen = open();
    for (std::size_t row = 0; row < controlsScreen::kFireRow; ++row) ASSERT_TRUE(key(sf::Keyboard::Down));
    ASSERT_TRUE(key(sf::Keyboard::Return));
    EXPECT_EQ(screen.m_controls.fire, fireMode::hold);
    EXPECT_EQ(screen.rowTexts(controlsScreen::kFireRow)[0], "fire: hold (a held key keeps firing)");
    ASSERT_TRUE(key(sf::Keyboard::Down));
    ASSERT_TRUE(key(sf::Keyboard::Right));
    EXPECT_EQ(screen.m_controls.introductions, introductionMode::full);
    ASSERT_TRUE(key(sf::Keyboard::Down));
    EXPECT_EQ(screen.rowTexts(controlsScreen::kLoopsRow)[0], "after the boss: the victory");
    ASSERT_TRUE(key(sf::Keyboard::Return));
    EXPECT_EQ(screen.m_controls.loops, loopMode::on);
    EXPECT_EQ(screen.rowTexts(controlsScreen::kLoopsRow)[0], "after the boss: the next loop");
    ASSERT_TRUE(key(sf::Keyboard::Left));
    EXPECT_EQ(screen.m_controls.loops, loopMode::off);
    ASSERT_TRUE(key(sf::Keyboard::Right));
    ASSERT_TRUE(key(sf::Keyboard::Down));
    ASSERT_TRUE(key(sf::Keyboard::Down));  // no row below the last
    ASSERT_EQ(screen.m_row, controlsScreen::kDefaultsRow);
    ASSERT_TRUE(key(sf::Keyboard::Return));
    EXPECT_TRUE(screen.m_controls == controlSettings{});
    EXPECT_EQ(screen.m_noteText.getString(), "The game's own controls are back");

    EXPECT_FALSE(send(windowClosed()));
    EXPECT_EQ(controlsScreen::result, 2);
    EXPECT_FALSE(saved());
}

// A fixed key is refused with its reason; one bound to another action as its only key too.
TEST_F(ControlsScreenTest, KeysThatCannotBeTakenSayWhyAndChangeNothing) {
    controlsScreen& screen = open();
    for (const auto& [pressed, note] :
         {std::pair{sf::Keyboard::Tab, "Tab moves between rows: it stays as it is"},
          std::pair{sf::Keyboard::F11, "F11 switches the screen mode: it stays as it is"}}) {
        ASSERT_TRUE(key(sf::Keyboard::Return));
        ASSERT_TRUE(key(pressed));
        EXPECT_EQ(screen.m_noteText.getString(), note);
    }
    ASSERT_TRUE(key(sf::Keyboard::Right));
    ASSERT_TRUE(key(sf::Keyboard::Return));
    ASSERT_TRUE(key(sf::Keyboard::Right));
    EXPECT_EQ(screen.m_noteText.getString(), "Right is right's only key: give right another first");
    EXPECT_TRUE(screen.m_controls == controlSettings{});
}

// Up bound away to W: W moves about the screen, and so does the arrow, which now means nothing
// else; a player who broke the keys can still come back here.
TEST_F(ControlsScreenTest, TheKeysInForceAndTheGameKeysBothMoveAboutIt) {
    controlSettings controls;
    controls.bindings.bindKey(boundAction::up, 0, sf::Keyboard::W);
    const scopedControls inForce(controls);
    controlsScreen& screen = open();
    ASSERT_TRUE(key(sf::Keyboard::Down));
    ASSERT_TRUE(key(sf::Keyboard::Down));
    ASSERT_TRUE(key(sf::Keyboard::W));
    EXPECT_EQ(screen.m_row, 1u);
    ASSERT_TRUE(key(sf::Keyboard::Up));
    EXPECT_EQ(screen.m_row, 0u);
}

}  // namespace
