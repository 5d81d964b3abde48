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

// Restoring the defaults after keys were rebound, some before the screen opened and some on it,
// brings every action's keys and button back, not only the modes; leaving saves them.
TEST_F(ControlsScreenTest, TheDefaultsRowRestoresEveryReboundKey) {
    controlSettings rebound;
    rebound.bindings.bindKey(boundAction::up, 1, sf::Keyboard::W);
    rebound.bindings.bindButton(boundAction::pause, 3);
    const scopedControls inForce(rebound);
    controlsScreen& screen = open();
    // Fire takes Left (left takes Space), and its second key is LControl; hold to fire.
    for (int row = 0; row < 4; ++row) ASSERT_TRUE(key(sf::Keyboard::Down));
    ASSERT_TRUE(key(sf::Keyboard::Return));
    ASSERT_TRUE(key(sf::Keyboard::Left));
    ASSERT_TRUE(key(sf::Keyboard::Right));
    ASSERT_TRUE(key(sf::Keyboard::Return));
    ASSERT_TRUE(key(sf::Keyboard::LControl));
    ASSERT_EQ(screen.rowTexts(static_cast<std::size_t>(boundAction::fire)),
              (std::vector<std::string>{"fire", "Left", "LControl", "A"}));
    ASSERT_NE(screen.m_controls.bindings.of(boundAction::left), controlBindings{}.of(boundAction::left));
    for (std::size_t row = static_cast<std::size_t>(boundAction::fire); row < controlsScreen::kFireRow; ++row)
        ASSERT_TRUE(key(sf::Keyboard::Down));
    ASSERT_TRUE(key(sf::Keyboard::Return));
    for (std::size_t row = controlsScreen::kFireRow; row < controlsScreen::kDefaultsRow; ++row)
        ASSERT_TRUE(key(sf::Keyboard::Down));
    ASSERT_EQ(screen.m_row, controlsScreen::kDefaultsRow);
    ASSERT_TRUE(key(sf::Keyboard::Return));

    const controlBindings defaults;
    for (std::size_t i = 0; i < kBoundActionCount; ++i) {
        const auto what = static_cast<boundAction>(i);
        EXPECT_EQ(screen.m_controls.bindings.of(what), defaults.of(what)) << boundActionName(what);
    }
    EXPECT_EQ(screen.m_controls.fire, fireMode::tap);
    EXPECT_FALSE(send(windowClosed()));
    EXPECT_EQ(m_folder.read(kControlsPath), "korvane controls 1\nfire tap\nintroductions skippable\nloops off\nend\n");
    EXPECT_TRUE(controlsInForce() == controlSettings{});
}

// While a new key or button is awaited, Escape and the pad's B leave the place as it was, say
// nothing and stay on the screen: on a first key, on leave's own empty second key (which Escape
// would take from its first) and on a pad button (which B would become).
TEST_F(ControlsScreenTest, EscapeOrBWhileWaitingLeavesThePlaceAsItWas) {
    struct cancelCase {
        boundAction row;
        std::size_t place;
        sf::Event press;
    };
    const cancelCase cases[] = {
        {boundAction::left, 0, keyPressed(sf::Keyboard::Escape)},
        {boundAction::left, 0, padPressed(kPadB)},
        {boundAction::leave, 1, keyPressed(sf::Keyboard::Escape)},
        {boundAction::fire, controlsScreen::kButtonPlace, padPressed(kPadB)},
        {boundAction::fire, controlsScreen::kButtonPlace, keyPressed(sf::Keyboard::Escape)},
    };
    for (const cancelCase& c : cases) {
        SCOPED_TRACE(std::string(boundActionName(c.row)) + " place " + std::to_string(c.place));
        controlsScreen& screen = open();
        for (std::size_t row = 0; row < static_cast<std::size_t>(c.row); ++row) ASSERT_TRUE(key(sf::Keyboard::Down));
        for (std::size_t place = 0; place < c.place; ++place) ASSERT_TRUE(key(sf::Keyboard::Right));
        const std::vector<std::string> before = screen.rowTexts(screen.m_row);
        ASSERT_TRUE(key(sf::Keyboard::Return));
        ASSERT_TRUE(screen.m_waiting);
        EXPECT_TRUE(send(c.press));
        EXPECT_FALSE(screen.m_waiting);
        EXPECT_EQ(screen.rowTexts(screen.m_row), before);
        EXPECT_TRUE(screen.m_controls == controlSettings{});
        EXPECT_EQ(screen.m_noteText.getString(), "");
        EXPECT_EQ(controlsScreen::result, 1);
        // Not waiting any more, the same press leaves the screen, with nothing to save.
        EXPECT_FALSE(send(c.press));
        EXPECT_FALSE(saved());
    }
}

// The cursor on an empty place shows a word in its colour, as wide as a short key's name, where
// an unchosen empty place shows a dash; on a key or a button it shows the name as ever.
TEST_F(ControlsScreenTest, TheCursorOnAnEmptyPlaceIsAsPlainAsOnAFilledOne) {
    const sf::Color chosen(255, 255, 0, 255);
    controlsScreen& screen = open();
    const std::size_t upRow = static_cast<std::size_t>(boundAction::up);
    for (std::size_t row = 0; row < upRow; ++row) ASSERT_TRUE(key(sf::Keyboard::Down));
    const sf::Text& upKey = screen.m_cells[upRow][1];
    const sf::Text& secondKey = screen.m_cells[upRow][2];
    EXPECT_EQ(upKey.getString(), "Up");
    EXPECT_EQ(upKey.getFillColor(), chosen);
    const float filledWidth = upKey.getGlobalBounds().width;

    ASSERT_TRUE(key(sf::Keyboard::Right));
    EXPECT_EQ(screen.rowTexts(upRow), (std::vector<std::string>{"up", "Up", "none", "-"}));
    EXPECT_EQ(secondKey.getString(), "none");
    EXPECT_EQ(secondKey.getFillColor(), chosen);
    EXPECT_EQ(upKey.getFillColor(), sf::Color::White);
    EXPECT_GE(secondKey.getGlobalBounds().width, filledWidth);
    ASSERT_TRUE(key(sf::Keyboard::Right));
    EXPECT_EQ(screen.rowTexts(upRow), (std::vector<std::string>{"up", "Up", "-", "none"}));
    ASSERT_TRUE(key(sf::Keyboard::Down));
    EXPECT_EQ(screen.rowTexts(upRow), (std::vector<std::string>{"up", "Up", "-", "-"}));
    EXPECT_EQ(screen.rowTexts(upRow + 1)[3], "none");
    // Waiting, the place asks for its press as before.
    ASSERT_TRUE(key(sf::Keyboard::Return));
    EXPECT_EQ(screen.rowTexts(upRow + 1)[3], "press a button");
}

// The defaults stand in for a damaged file until the player changes something here: leaving
// without a change keeps them standing in (the Controls tab still says so), a change replaces
// the file.
TEST_F(ControlsScreenTest, OnlyAChangeTakesTheDamagedFilesPlace) {
    const scopedControls inForce(controlSettings{}, controlsFileFault::damaged);
    open();
    EXPECT_FALSE(key(sf::Keyboard::Escape));
    EXPECT_EQ(controlsFileFaultInForce(), controlsFileFault::damaged);
    EXPECT_FALSE(saved());
    open();
    for (std::size_t row = 0; row < controlsScreen::kFireRow; ++row) ASSERT_TRUE(key(sf::Keyboard::Down));
    ASSERT_TRUE(key(sf::Keyboard::Return));
    EXPECT_FALSE(key(sf::Keyboard::Escape));
    EXPECT_EQ(controlsFileFaultInForce(), controlsFileFault::none);
    EXPECT_TRUE(saved());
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
