// Keys and pads as the game's actions: what each key and button asks for, the stick's dead zone
// and its hysteresis, the D-pad, pads plugged in and out, and the focus.

#include "input/playerActions.hpp"

#include "input/controlBindings.hpp"

#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::keyPressed;
using testing::keyReleased;
using testing::kPadA;
using testing::kPadB;
using testing::kPadBack;
using testing::kPadStart;
using testing::padConnected;
using testing::padDisconnected;
using testing::padMoved;
using testing::padPressed;
using testing::padReleased;
using testing::windowEvent;

constexpr std::array<const char*, static_cast<std::size_t>(action::count)> kNames{
    {"up", "down", "left", "right", "accept", "back", "quit", "leave", "dismiss", "fire", "pause", "nextRow",
     "clearWave", "callBoss", "winLevel", "loseLevel", "loseLife", "fastForward", "interrupted"}};

// The names of the actions an event pressed, and of those it released, in the enum's order.
std::string pressedNames(const actionSet& actions) {
    std::string names;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (actions.pressed(static_cast<action>(i))) names += std::string(names.empty() ? "" : " ") + kNames[i];
    }
    return names;
}

std::string releasedNames(const actionSet& actions) {
    std::string names;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (actions.released(static_cast<action>(i))) names += std::string(names.empty() ? "" : " ") + kNames[i];
    }
    return names;
}

struct bindingCase {
    const char* name;
    sf::Event press;
    sf::Event release;
    const char* actions;  // pressed by the press, released by the release
};

class Bindings : public ::testing::TestWithParam<bindingCase> {};

TEST_P(Bindings, PressAndReleaseTheirActions) {
    actionReader reader;
    EXPECT_EQ(pressedNames(reader.read(GetParam().press)), GetParam().actions);
    EXPECT_EQ(releasedNames(reader.read(GetParam().press)), "");
    EXPECT_EQ(releasedNames(reader.read(GetParam().release)), GetParam().actions);
    EXPECT_EQ(pressedNames(reader.read(GetParam().release)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Bindings,
    ::testing::Values(
        bindingCase{"Up", keyPressed(sf::Keyboard::Up), keyReleased(sf::Keyboard::Up), "up"},
        bindingCase{"Down", keyPressed(sf::Keyboard::Down), keyReleased(sf::Keyboard::Down), "down"},
        bindingCase{"Left", keyPressed(sf::Keyboard::Left), keyReleased(sf::Keyboard::Left), "left"},
        bindingCase{"Right", keyPressed(sf::Keyboard::Right), keyReleased(sf::Keyboard::Right), "right"},
        bindingCase{"Return", keyPressed(sf::Keyboard::Return), keyReleased(sf::Keyboard::Return), "accept"},
        // Only Escape quits.
        bindingCase{"Escape", keyPressed(sf::Keyboard::Escape), keyReleased(sf::Keyboard::Escape),
                    "back quit leave dismiss"},
        bindingCase{"Space", keyPressed(sf::Keyboard::Space), keyReleased(sf::Keyboard::Space), "fire"},
        bindingCase{"P", keyPressed(sf::Keyboard::P), keyReleased(sf::Keyboard::P), "pause"},
        bindingCase{"Tab", keyPressed(sf::Keyboard::Tab), keyReleased(sf::Keyboard::Tab), "nextRow"},
        bindingCase{"Delete", keyPressed(sf::Keyboard::Delete), keyReleased(sf::Keyboard::Delete), "clearWave"},
        bindingCase{"KeyB", keyPressed(sf::Keyboard::B), keyReleased(sf::Keyboard::B), "callBoss"},
        bindingCase{"F", keyPressed(sf::Keyboard::F), keyReleased(sf::Keyboard::F), "winLevel fastForward"},
        bindingCase{"L", keyPressed(sf::Keyboard::L), keyReleased(sf::Keyboard::L), "loseLevel"},
        bindingCase{"K", keyPressed(sf::Keyboard::K), keyReleased(sf::Keyboard::K), "loseLife"},
        bindingCase{"OtherKey", keyPressed(sf::Keyboard::A), keyReleased(sf::Keyboard::A), ""},
        bindingCase{"PadA", padPressed(kPadA), padReleased(kPadA), "accept dismiss fire"},
        // B goes back but neither quits the game nor leaves a fight.
        bindingCase{"PadB", padPressed(kPadB), padReleased(kPadB), "back dismiss"},
        bindingCase{"PadBack", padPressed(kPadBack), padReleased(kPadBack), "back leave dismiss"},
        bindingCase{"PadStart", padPressed(kPadStart), padReleased(kPadStart), "pause"},
        bindingCase{"PadRightShoulder", padPressed(5), padReleased(5), "fastForward"},
        bindingCase{"PadOtherButton", padPressed(3), padReleased(3), ""},
        bindingCase{"SecondPadA", padPressed(kPadA, 5), padReleased(kPadA, 5), "accept dismiss fire"}),
    [](const auto& info) { return std::string(info.param.name); });

struct moveCase {
    float position;
    const char* pressed;
    const char* released;
};

// One stick axis moved through a sequence of positions: what each move starts and ends.
void expectMoves(actionReader& reader, sf::Joystick::Axis axis, const std::vector<moveCase>& moves) {
    for (const moveCase& move : moves) {
        const actionSet actions = reader.read(padMoved(axis, move.position));
        EXPECT_EQ(pressedNames(actions), move.pressed) << "at " << move.position;
        EXPECT_EQ(releasedNames(actions), move.released) << "at " << move.position;
    }
}

// Over 25 % is a press, which lasts until the stick comes back under 15 %: no repeat however
// long it is held, no flicker while it rests between the two.
TEST(StickDeadZone, PressesOncePastAQuarterAndLetsGoUnderFifteenPercent) {
    actionReader reader;
    expectMoves(reader, sf::Joystick::X,
                {{10.f, "", ""},
                 {25.f, "", ""},
                 {25.5f, "right", ""},
                 {100.f, "", ""},
                 {60.f, "", ""},
                 {20.f, "", ""},
                 {26.f, "", ""},
                 {15.f, "", ""},
                 {14.9f, "", "right"},
                 {20.f, "", ""},
                 {-20.f, "", ""},
                 {-25.f, "", ""},
                 {-30.f, "left", ""},
                 {-15.f, "", ""},
                 {-10.f, "", "left"},
                 // Held right, then swung past the middle into the other side's dead zone: let go.
                 {60.f, "right", ""},
                 {-20.f, "", "right"},
                 {-10.f, "", ""}});
}

TEST(StickDeadZone, AStickPushedStraightAcrossEndsOneSideAndStartsTheOther) {
    actionReader reader;
    expectMoves(reader, sf::Joystick::X, {{80.f, "right", ""}, {-80.f, "left", "right"}, {-5.f, "", "left"}});
    expectMoves(reader, sf::Joystick::Y, {{50.f, "down", ""}, {-12.f, "", "down"}, {-50.f, "up", ""}});
}

TEST(StickDeadZone, TheDPadMovesAsTheStickDoesAndOnlyThoseAxesCount) {
    actionReader reader;
    expectMoves(reader, sf::Joystick::PovX, {{-100.f, "left", ""}, {0.f, "", "left"}, {100.f, "right", ""}});
    expectMoves(reader, sf::Joystick::PovY, {{-100.f, "up", ""}, {100.f, "down", "up"}, {0.f, "", "down"}});
    // Triggers and the right stick move nothing.
    for (const sf::Joystick::Axis axis : {sf::Joystick::Z, sf::Joystick::R, sf::Joystick::U, sf::Joystick::V})
        expectMoves(reader, axis, {{100.f, "", ""}, {-100.f, "", ""}});
}

TEST(StickDeadZone, EachPadAndEachAxisKeepsItsOwnPlace) {
    actionReader reader;
    EXPECT_EQ(pressedNames(reader.read(padMoved(sf::Joystick::X, 90.f, 0))), "right");
    // Another pad, the D-pad and the other axis start their own presses.
    EXPECT_EQ(pressedNames(reader.read(padMoved(sf::Joystick::X, 90.f, 1))), "right");
    EXPECT_EQ(pressedNames(reader.read(padMoved(sf::Joystick::PovX, 100.f, 0))), "right");
    EXPECT_EQ(pressedNames(reader.read(padMoved(sf::Joystick::Y, 90.f, 0))), "down");
    EXPECT_EQ(releasedNames(reader.read(padMoved(sf::Joystick::X, 0.f, 1))), "right");
    EXPECT_EQ(pressedNames(reader.read(padMoved(sf::Joystick::X, 95.f, 0))), "");
    // A pad number the library never gives is ignored.
    EXPECT_EQ(pressedNames(reader.read(padMoved(sf::Joystick::X, 90.f, sf::Joystick::Count))), "");
}

TEST(PadsComingAndGoing, AnUnpluggedPadLetsGoOfItsSticksAndThePlayerIsAway) {
    actionReader reader;
    reader.read(padMoved(sf::Joystick::X, -90.f, 2));
    reader.read(padMoved(sf::Joystick::PovY, 100.f, 2));
    reader.read(padMoved(sf::Joystick::Y, 90.f, 3));
    const actionSet unplugged = reader.read(padDisconnected(2));
    EXPECT_EQ(pressedNames(unplugged), "interrupted");
    EXPECT_EQ(releasedNames(unplugged), "down left");
    // Plugged in again, it starts from rest: the stick still held is a new press.
    EXPECT_EQ(pressedNames(reader.read(padConnected(2))), "");
    EXPECT_EQ(pressedNames(reader.read(padMoved(sf::Joystick::X, -90.f, 2))), "left");
    // The other pad kept its stick.
    EXPECT_EQ(pressedNames(reader.read(padMoved(sf::Joystick::Y, 95.f, 3))), "");
}

TEST(PadsComingAndGoing, LosingTheFocusIsBeingAwayAndGainingItIsNothing) {
    actionReader reader;
    EXPECT_EQ(pressedNames(reader.read(windowEvent(sf::Event::LostFocus))), "interrupted");
    EXPECT_EQ(pressedNames(reader.read(windowEvent(sf::Event::GainedFocus))), "");
    EXPECT_EQ(pressedNames(reader.read(windowEvent(sf::Event::Closed))), "");
}

// A reader follows the bindings it reads through, also when they change under it: the new
// key presses and releases the action, the old one no longer does.
TEST(ReboundKeys, AReaderFollowsItsBindingsAsTheyChange) {
    controlBindings bindings;
    actionReader reader(bindings);
    EXPECT_EQ(pressedNames(reader.read(keyPressed(sf::Keyboard::Space))), "fire");
    bindings.bindKey(boundAction::fire, 0, sf::Keyboard::LControl);
    bindings.bindButton(boundAction::pause, 3);
    EXPECT_EQ(pressedNames(reader.read(keyPressed(sf::Keyboard::LControl))), "fire");
    EXPECT_EQ(releasedNames(reader.read(keyReleased(sf::Keyboard::LControl))), "fire");
    EXPECT_EQ(pressedNames(reader.read(keyPressed(sf::Keyboard::Space))), "");
    EXPECT_EQ(pressedNames(reader.read(padPressed(3))), "pause");
    EXPECT_EQ(pressedNames(reader.read(padPressed(kPadStart))), "");
}

}  // namespace
}  // namespace korvane
