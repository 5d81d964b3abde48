// The level with a pad, and a player who looks away: the pad's buttons and directions, the last
// direction pressed winning whatever gave it, the pause when the window loses the focus or the
// pad is unplugged, and the pointer hidden over the level.

#include "base/platform.hpp"
#include "level/levelRig.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace korvane::testing {
namespace {

using sf::Joystick;
using sf::Keyboard;

using heldFlag = bool (levelInput::*)() const;

// Two opposite directions and the getters that report them. The getters are kept as member
// pointers, so one test body can read any pair of directions.
struct orderCase {
    const char* name;
    sf::Event first;   // held
    sf::Event second;  // pressed while the first is held
    heldFlag firstFlag;
    heldFlag secondFlag;
    sf::Event secondLetGo;
};

class LastDirectionWins : public ::testing::TestWithParam<orderCase> {};

// The direction pressed last wins, and letting go of it does not bring back the first one.
TEST_P(LastDirectionWins, InEveryOrderFromKeysAndPads) {
    // Nothing ever lets go of the first direction, so the level has to work from the order of
    // events and not from what is physically held.
    const orderCase& c = GetParam();
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    const levelInput& input = rig.level->input();
    rig.send(c.first);
    EXPECT_TRUE((input.*c.firstFlag)());
    rig.send(c.second);
    EXPECT_TRUE((input.*c.secondFlag)());
    // The first key or stick is still held at this point; only the later press has cleared its
    // flag.
    EXPECT_FALSE((input.*c.firstFlag)());
    // For most cases this is a key release or an axis back at 0. One case sends the stick to 10
    // instead, so a small tilt has to count as let go too.
    rig.send(c.secondLetGo);
    // All four are read, so a first direction that came back would be caught here whichever it
    // was.
    EXPECT_FALSE(input.left() || input.right() || input.up() || input.down());
}

// Each axis is tried in both orders, with keys, stick and directional pad mixed. On both vertical
// axes a negative value means up and a positive one down.
INSTANTIATE_TEST_SUITE_P(
    Orders, LastDirectionWins,
    ::testing::Values(orderCase{"LeftThenRight", keyPressed(Keyboard::Left), keyPressed(Keyboard::Right),
                                &levelInput::left, &levelInput::right, keyReleased(Keyboard::Right)},
                      orderCase{"RightThenLeft", keyPressed(Keyboard::Right), keyPressed(Keyboard::Left),
                                &levelInput::right, &levelInput::left, keyReleased(Keyboard::Left)},
                      orderCase{"UpThenDown", keyPressed(Keyboard::Up), keyPressed(Keyboard::Down), &levelInput::up,
                                &levelInput::down, keyReleased(Keyboard::Down)},
                      orderCase{"DownThenUp", keyPressed(Keyboard::Down), keyPressed(Keyboard::Up), &levelInput::down,
                                &levelInput::up, keyReleased(Keyboard::Up)},
                      orderCase{"StickLeftThenDPadRight", padMoved(Joystick::X, -80.f), padMoved(Joystick::PovX, 100.f),
                                &levelInput::left, &levelInput::right, padMoved(Joystick::PovX, 0.f)},
                      orderCase{"DPadRightThenStickLeft", padMoved(Joystick::PovX, 100.f), padMoved(Joystick::X, -80.f),
                                &levelInput::right, &levelInput::left, padMoved(Joystick::X, 0.f)},
                      orderCase{"StickUpThenDPadDown", padMoved(Joystick::Y, -80.f), padMoved(Joystick::PovY, 100.f),
                                &levelInput::up, &levelInput::down, padMoved(Joystick::PovY, 0.f)},
                      orderCase{"DPadDownThenStickUp", padMoved(Joystick::PovY, 100.f), padMoved(Joystick::Y, -80.f),
                                &levelInput::down, &levelInput::up, padMoved(Joystick::Y, 0.f)},
                      orderCase{"KeyRightThenStickLeft", keyPressed(Keyboard::Right), padMoved(Joystick::X, -80.f),
                                &levelInput::right, &levelInput::left, padMoved(Joystick::X, 10.f)},
                      orderCase{"StickLeftThenKeyRight", padMoved(Joystick::X, -80.f), keyPressed(Keyboard::Right),
                                &levelInput::left, &levelInput::right, keyReleased(Keyboard::Right)}),
    [](const auto& info) { return std::string(info.param.name); });

// One pad event and what it should lead to. The result and the return value are read straight
// after the event, the rest only after a step.
struct padCase {
    const char* name;
    sf::Event event;
    bool goesOn;
    int result;
    std::function<void(levelRig&)> check;  // after the event and one step, if the level goes on
};

class LevelPad : public ::testing::TestWithParam<padCase> {};

TEST_P(LevelPad, ActsAsTheKeysAfterTheIntros) {
    const padCase& c = GetParam();
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    // Puts the fire clock well past the bounce limit, so that the press of A is not refused.
    rig.fireClock.advance(sf::seconds(1.f));
    EXPECT_EQ(rig.send(c.event), c.goesOn);
    EXPECT_EQ(levelScreen::result, c.result);
    // A level that has been left is not stepped any further, so there is nothing more to check.
    if (!c.goesOn) return;
    // The event only records the input. Moving the ship and firing the shot are seen after the
    // step.
    ASSERT_TRUE(rig.play(1));
    if (c.check) c.check(rig);
}

const sf::Vector2f kStart(400.f, 480.f);  // where the ship starts on an 800 x 600 screen

// Back gives the same result 5 as Escape, and A and Start stand in for Space and P. The two
// movement cases check only the direction of travel, not its length.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelPad,
    ::testing::Values(padCase{"BackLeavesForTheMenu", padPressed(kPadBack), false, 5, nullptr},
                      padCase{"AFires", padPressed(kPadA), true, 1,
                              [](levelRig& rig) { EXPECT_EQ(rig.level->ship().m_shots.size(), 1u); }},
                      padCase{"StartPauses", padPressed(kPadStart), true, 1,
                              [](levelRig& rig) {
                                  // Pausing also starts its sound, which must still be playing one
                                  // step later.
                                  EXPECT_TRUE(rig.level->input().paused());
                                  EXPECT_EQ(rig.level->sounds().pause().getStatus(), sf::Sound::Playing);
                              }},
                      padCase{"BDoesNothing", padPressed(kPadB), true, 1,
                              [](levelRig& rig) {
                                  // Neither of the two things the other buttons do, pausing and
                                  // firing, may come from this one.
                                  EXPECT_FALSE(rig.level->input().paused());
                                  EXPECT_TRUE(rig.level->ship().m_shots.empty());
                              }},
                      padCase{"StickMovesRight", padMoved(Joystick::X, 60.f), true, 1,
                              [](levelRig& rig) { EXPECT_GT(rig.level->ship().getPosition().x, kStart.x); }},
                      padCase{"DPadMovesUp", padMoved(Joystick::PovY, -100.f), true, 1,
                              [](levelRig& rig) { EXPECT_LT(rig.level->ship().getPosition().y, kStart.y); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Two limits are shown in turn: a held button gives one shot, and a fresh press gives none while
// two shots are flying.
TEST(LevelPadFire, OneShotAPressAndNoMoreThanTwoInFlight) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    const levelScreen& level = *rig.level;
    rig.fireClock.advance(sf::seconds(1.f));
    rig.send(padPressed(kPadA));
    ASSERT_TRUE(rig.play(10));
    EXPECT_EQ(level.ship().m_shots.size(), 1u);  // holding A fires nothing more
    rig.send(padReleased(kPadA));
    // The flag has to fall on release, or the next press would look like the same one still held.
    EXPECT_FALSE(level.input().fireHeld());
    rig.send(padPressed(kPadA));
    ASSERT_TRUE(rig.play(1));
    // The first shot is still in flight after eleven steps, so the second brings the count to the
    // limit of two.
    EXPECT_EQ(level.ship().m_shots.size(), 2u);
    rig.send(padReleased(kPadA));
    // A third press while both shots fly fires nothing.
    rig.send(padPressed(kPadA));
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.ship().m_shots.size(), 2u);
}

TEST(LevelPadFire, PadInputDuringTheIntrosIsIgnored) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    // Only the wave's introduction still runs, at five of its ten seconds; the boss's is long
    // over.
    rig.level->setIntroClocks(sf::seconds(5.f), sf::seconds(30.f));
    // Each of these would leave a trace if it were taken: Back in the result, the others in the
    // flags read below.
    for (const sf::Event& event : {padPressed(kPadBack), padPressed(kPadA), padPressed(kPadStart),
                                   padMoved(Joystick::X, 90.f), padMoved(Joystick::PovY, 100.f)})
        EXPECT_TRUE(rig.send(event));
    // A step is played so that input which was only put off, and not dropped, would show as well.
    ASSERT_TRUE(rig.play(1));
    const levelInput& input = rig.level->input();
    EXPECT_EQ(levelScreen::result, 1);
    EXPECT_FALSE(input.paused() || input.fireHeld() || input.right() || input.down());
}

// A pad plugged in while the level runs works at once; unplugged in a fight, it pauses it and
// lets go of what it held.
TEST(LevelPadPlugs, UnpluggingMidFightPausesAndAFreshPadWorksAtOnce) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    const levelScreen& level = *rig.level;
    // The stick stays over to the right; no centring event is sent before the pad goes.
    rig.send(padMoved(Joystick::X, 90.f));
    ASSERT_TRUE(rig.play(1));
    const sf::Time fightTime = level.clocks().fightTime();

    EXPECT_TRUE(rig.send(padDisconnected()));
    EXPECT_TRUE(level.input().paused());
    // An unplugged pad can send no centring move, so the level has to let go by itself or the ship
    // would drift on after the pause.
    EXPECT_FALSE(level.input().right());
    EXPECT_EQ(level.sounds().pause().getStatus(), sf::Sound::Playing);
    // Half a second of steps in which the fight time must not change.
    ASSERT_TRUE(rig.play(30));
    EXPECT_EQ(level.clocks().fightTime(), fightTime);

    // The new pad has another number than the first, so the level may not tie itself to the one it
    // started with.
    rig.send(padConnected(1));
    EXPECT_TRUE(level.input().paused());  // plugging back in does not resume by itself
    // Start switches the pause off as well as on, and it works from the new pad at once.
    rig.send(padPressed(kPadStart, 1));
    EXPECT_FALSE(level.input().paused());
    rig.send(padMoved(Joystick::PovX, -100.f, 1));
    EXPECT_TRUE(level.input().left());
}

// Looking away pauses the fight as P does, and it stays paused until the player resumes; the
// alien shot about to land on the ship waits for them.
TEST(LevelFocus, LosingItMidFightPausesWithNoDamageUntilThePlayerResumes) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    levelScreen& level = *rig.level;
    const sf::Vector2f ship = level.ship().getPosition();
    // Ten across and five down from the ship's corner lies inside its 46 x 46, so this shot lands
    // in the first fight step that runs.
    level.formationToSetUp().m_shots.emplace_back(7, ship + sf::Vector2f(10.f, 5.f), 1.f);

    EXPECT_TRUE(rig.send(windowEvent(sf::Event::LostFocus)));
    EXPECT_TRUE(level.input().paused());
    EXPECT_EQ(level.sounds().pause().getStatus(), sf::Sound::Playing);
    // Two seconds in which the shot would have landed many times over if the fight had gone on.
    ASSERT_TRUE(rig.play(120));
    // Getting the focus back must change nothing by itself; the ten steps after it would show a
    // fight that had resumed.
    rig.send(windowEvent(sf::Event::GainedFocus));
    ASSERT_TRUE(rig.play(10));
    EXPECT_TRUE(level.input().paused());
    EXPECT_EQ(level.ship().m_health, 100);

    rig.press(Keyboard::P);
    ASSERT_TRUE(rig.play(1));
    // One step after the player resumes, the shot takes its 10 from 100. This also shows that it
    // was waiting all along and had not been lost during the pause.
    EXPECT_EQ(level.ship().m_health, 90);
}

// P switches between paused and running, but these two events may only ever pause. If they
// switched as well, looking away would start a paused fight again.
TEST(LevelFocus, LosingItWhilePausedKeepsThePause) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    rig.press(Keyboard::P);
    // Sent one after the other with no resume between, so the second also meets a level that is
    // already paused.
    for (const sf::Event& away : {windowEvent(sf::Event::LostFocus), padDisconnected()}) {
        rig.send(away);
        EXPECT_TRUE(rig.level->input().paused());
    }
}

// A way to bring a started level into a phase where the fight stands still and no pause is taken.
struct captionCase {
    const char* name;
    std::function<void(levelRig&)> setUp;  // leaves the level in a caption or a tally
};

class LevelFocusInCaptions : public ::testing::TestWithParam<captionCase> {};

// During a caption or a tally nothing can pause; looking away then pauses the fight as it resumes.
TEST_P(LevelFocusInCaptions, PausesWhenTheFightResumes) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    // A failed ASSERT inside the set-up leaves only the set-up function, not this test, so the
    // checks below would still run after it.
    GetParam().setUp(rig);
    const levelScreen& level = *rig.level;
    // The loss has to be remembered, since it cannot pause anything yet and no second event will
    // follow.
    EXPECT_TRUE(rig.send(windowEvent(sf::Event::LostFocus)));
    EXPECT_FALSE(level.input().paused());
    int steps = 0;
    // A whole introduction takes 601 steps, so 700 is enough for it and still ends the loop if the
    // clocks never get there.
    while (!(level.clocks().waveIntroOver() && level.clocks().bossIntroOver()) && steps < 700) {
        // Checked before every step, so a pause that came early, while the caption still showed,
        // would be found.
        EXPECT_FALSE(level.input().paused());
        ASSERT_TRUE(rig.play(1));
        ++steps;
    }
    // The loop ends right after the step that finished the introduction, so the pause must have
    // been set in that step, before the fight could run on.
    EXPECT_TRUE(level.input().paused());
    EXPECT_EQ(level.sounds().pause().getStatus(), sf::Sound::Playing);
    // A few steps more show that the pause holds and is not a matter of one frame.
    ASSERT_TRUE(rig.play(5));
    EXPECT_TRUE(level.input().paused());
}

// The first case needs no set-up, because a level that has just started is already in the first
// wave's caption.
INSTANTIATE_TEST_SUITE_P(Phases, LevelFocusInCaptions,
                         ::testing::Values(captionCase{"FirstWaveCaption", [](levelRig&) {}},
                                           captionCase{"Tally",
                                                       [](levelRig& rig) {
                                                           // Delete is ignored during an introduction, so the
                                                           // first one has to be skipped before the key can end
                                                           // the wave.
                                                           rig.skipIntros();
                                                           rig.press(Keyboard::Delete);
                                                           ASSERT_TRUE(rig.play(2));
                                                           ASSERT_EQ(rig.level->waveNumber(), 2);
                                                           // Makes sure that the tally is still running;
                                                           // otherwise the case would test the caption a second
                                                           // time.
                                                           ASSERT_LT(rig.level->clocks().tally(), sf::seconds(3.f));
                                                       }},
                                           captionCase{"BossCaption",
                                                       [](levelRig& rig) {
                                                           // The wave's introduction is over at 10.5 s and the
                                                           // boss's has two seconds left, about 120 steps, so
                                                           // here it is the boss's clock that ends the wait.
                                                           rig.level->setWaveNumber(4);
                                                           rig.level->setIntroClocks(sf::seconds(10.5f),
                                                                                     sf::seconds(8.f));
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelPointer, IsHiddenOverTheLevel) {
    levelRig rig;
    // The pointer is shown first, so the check cannot pass merely because something before had
    // already hidden it.
    showPointer(rig.window, true);
    ASSERT_TRUE(rig.start());
    EXPECT_FALSE(pointerShown());
}

}  // namespace
}  // namespace korvane::testing
