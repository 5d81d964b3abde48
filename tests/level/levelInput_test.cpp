// The level's keys: ignored during the introductions, then movement, fire, pause and the
// shortcut keys; and the ship's band.

#include "level/levelRig.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace korvane::testing {
namespace {

using sf::Keyboard;

struct introCase {
    const char* name;
    // Seconds already on each introduction clock. Keys are refused while either is below 10, so a
    // case sets one to 9.99 and the other to 30 to test them singly.
    float waveSeconds;
    float bossSeconds;
};

class LevelIntroKeys : public ::testing::TestWithParam<introCase> {};

TEST_P(LevelIntroKeys, AreIgnoredPressedOrReleased) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    level.setIntroClocks(sf::seconds(GetParam().waveSeconds), sf::seconds(GetParam().bossSeconds));
    // Held since before the intro began.
    level.setHeldKeys(true, true);

    // True means that the level goes on, so even Escape must not leave it, and the shortcut keys
    // must neither win, lose nor skip anything.
    for (const Keyboard::Key key :
         {Keyboard::Escape, Keyboard::Right, Keyboard::Up, Keyboard::Down, Keyboard::Space, Keyboard::P,
          Keyboard::Delete, Keyboard::B, Keyboard::F, Keyboard::L, Keyboard::K}) {
        EXPECT_TRUE(rig.press(key)) << key;
    }
    // Releases are ignored too: left and fire, set as held above, must still read as held
    // afterwards.
    for (const Keyboard::Key key : {Keyboard::Left, Keyboard::Space}) EXPECT_TRUE(rig.release(key)) << key;

    // 1 is the result of a level still running. It is a static member shared by levels, so it is
    // read from the class.
    EXPECT_EQ(levelScreen::result, 1);
    EXPECT_TRUE(level.input().left());
    EXPECT_TRUE(level.input().fireHeld());
    EXPECT_FALSE(level.input().right() || level.input().up() || level.input().down());
    EXPECT_FALSE(level.input().paused());
    EXPECT_EQ(level.waveNumber(), 1);
    EXPECT_EQ(level.formation().m_enemies.size(), 40u);
    EXPECT_EQ(level.score().lives(), 3);
    // The event is recorded even though it is not acted on: the last one was the release of Space.
    EXPECT_EQ(level.input().lastEvent().type, sf::Event::KeyReleased);

    // Closing the window is always taken, and leads back to the menu.
    EXPECT_FALSE(level.handleEvent(rig.window, windowClosed()));
    EXPECT_EQ(levelScreen::result, 5);
}

INSTANTIATE_TEST_SUITE_P(Intros, LevelIntroKeys,
                         ::testing::Values(introCase{"Wave", 9.99f, 30.f}, introCase{"Boss", 30.f, 9.99f},
                                           introCase{"LevelStart", 0.f, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelIntroKeys, AreTakenOnlyAfterTenSecondsOfSteps) {
    // The state the level reports to the end-to-end tests turns to the fight on the very step
    // from which it takes the keys: they send keys on that word alone.
    levelRig rig;
    ASSERT_TRUE(rig.start());
    ASSERT_TRUE(rig.play(600));  // 9.9996 s
    EXPECT_EQ(rig.level->reportedState(), "level wave 1 introduction");
    rig.press(Keyboard::Left);
    EXPECT_FALSE(rig.level->input().left());
    // Step 601 brings the clock to about 10.016 s, past the limit, so the same key that was
    // refused a line ago is now taken.
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(rig.level->reportedState(), "level wave 1 fight");
    rig.press(Keyboard::Left);
    EXPECT_TRUE(rig.level->input().left());
    rig.press(Keyboard::P);
    EXPECT_EQ(rig.level->reportedState(), "level wave 1 fight paused");
    // The boss's introduction takes no keys either, and says so.
    rig.press(Keyboard::P);
    rig.level->setWaveNumber(4);
    // The wave's clock is well past its limit in both calls, so the boss's clock alone decides:
    // 9.99 s is still introduction and 10.01 s is fight.
    rig.level->setIntroClocks(sf::seconds(30.f), sf::seconds(9.99f));
    EXPECT_EQ(rig.level->reportedState(), "level boss introduction");
    rig.level->setIntroClocks(sf::seconds(30.f), sf::seconds(10.01f));
    EXPECT_EQ(rig.level->reportedState(), "level boss fight");
}

struct keyCase {
    const char* name;
    Keyboard::Key key;
    // Spare lives before the key. K goes on with 3 and ends the run with 0.
    int lives;
    // What the key's handler must return; false ends the level.
    bool goesOn;
    // The codes met here are 1 for a level that goes on, 3 for a loss, 4 for a win and 5 for the
    // menu.
    int result;
    bool practice;                         // the run is marked as practice
    std::function<void(levelRig&)> check;  // what is left after the key (and one step if the level goes on)
};

class LevelKeys : public ::testing::TestWithParam<keyCase> {};

TEST_P(LevelKeys, ActAfterTheIntros) {
    const keyCase& c = GetParam();
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    rig.level->setLives(c.lives);

    EXPECT_EQ(rig.press(c.key), c.goesOn);
    EXPECT_EQ(levelScreen::result, c.result);
    // A step is played only in a level that goes on; Delete needs it, since the wave ends in the
    // step and not in the key.
    if (c.goesOn) {
        EXPECT_TRUE(rig.play(1));
    }
    EXPECT_EQ(rig.level->outcome().practice, c.practice);
    // Cases that end the level pass nullptr, which makes an empty function; calling that would
    // throw.
    if (c.check) c.check(rig);
}

INSTANTIATE_TEST_SUITE_P(Keys, LevelKeys,
                         ::testing::Values(keyCase{"EscapeToTheMenu", Keyboard::Escape, 3, false, 5, false, nullptr},
                                           keyCase{"FWins", Keyboard::F, 3, false, 4, true, nullptr},
                                           keyCase{"LLoses", Keyboard::L, 3, false, 3, true, nullptr},
                                           keyCase{"KTakesALife", Keyboard::K, 3, true, 1, true,
                                                   [](levelRig& rig) {
                                                       EXPECT_EQ(rig.level->score().lives(), 2);
                                                       EXPECT_EQ(rig.level->hud().lifeIcons().size(), 2u);
                                                       // The next ship starts with full health.
                                                       EXPECT_EQ(rig.level->ship().m_health, 100);
                                                   }},
                                           keyCase{"KWithoutLivesLoses", Keyboard::K, 0, false, 3, true, nullptr},
                                           keyCase{"DeleteEndsTheWave", Keyboard::Delete, 3, true, 1, true,
                                                   [](levelRig& rig) {
                                                       EXPECT_EQ(rig.level->waveNumber(), 2);
                                                       EXPECT_EQ(rig.level->formation().m_enemies.size(), 40u);
                                                       // The step that ends the wave also leaves its clock
                                                       // at zero, so the new wave's introduction runs in
                                                       // full.
                                                       EXPECT_EQ(rig.level->clocks().wave(), sf::Time::Zero);
                                                   }},
                                           keyCase{"BStartsTheBoss", Keyboard::B, 3, true, 1, true,
                                                   [](levelRig& rig) {
                                                       EXPECT_EQ(rig.level->waveNumber(), 4);
                                                       // The single step played after the key is already
                                                       // the boss's first, while its introduction clock
                                                       // still stands at zero.
                                                       EXPECT_EQ(rig.level->boss().steps(), 1);
                                                       EXPECT_TRUE(rig.level->boss().active());
                                                       EXPECT_TRUE(rig.level->formation().m_enemies.empty());
                                                       // An emptied formation must not count as ready, or
                                                       // it would look like a wave just destroyed.
                                                       EXPECT_FALSE(rig.level->formation().m_ready);
                                                       EXPECT_EQ(rig.level->clocks().boss(), sf::Time::Zero);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelKeys, EachArrowClearsTheOppositeOneAndReleasesClearTheirOwn) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    levelScreen& level = *rig.level;
    rig.press(Keyboard::Left);
    rig.press(Keyboard::Right);
    EXPECT_TRUE(level.input().right());
    EXPECT_FALSE(level.input().left());
    // A late release of the opposite arrow must not stop the ship: Left was already cleared by
    // Right, and its release leaves Right set.
    rig.release(Keyboard::Left);
    EXPECT_TRUE(level.input().right());
    rig.press(Keyboard::Down);
    rig.press(Keyboard::Up);
    EXPECT_TRUE(level.input().up());
    EXPECT_FALSE(level.input().down());
    rig.release(Keyboard::Up);
    EXPECT_FALSE(level.input().up());
}

TEST(LevelKeys, SpaceFiresOncePerPress) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    levelScreen& level = *rig.level;
    // The rig's fire clock moves only by hand. A full second puts the first press well beyond the
    // 0.01 s bounce limit.
    rig.fireClock.advance(sf::seconds(1.f));

    rig.press(Keyboard::Space);
    ASSERT_TRUE(rig.play(10));
    EXPECT_EQ(level.ship().m_shots.size(), 1u);  // holding Space fires nothing more

    // A bounce less than 0.01 s after a press does not restart the fire clock.
    rig.release(Keyboard::Space);
    rig.fireClock.restart();
    rig.fireClock.advance(sf::seconds(0.005f));
    rig.press(Keyboard::Space);
    EXPECT_EQ(rig.fireClock.getElapsedTime(), sf::seconds(0.005f));

    // 0.005 + 0.01 = 0.015 s since the restart, beyond the limit, so this press restarts the clock
    // and fires. No step ran between the two presses, so the final count of two is the first shot
    // and this one.
    rig.fireClock.advance(sf::seconds(0.01f));
    rig.press(Keyboard::Space);
    EXPECT_EQ(rig.fireClock.getElapsedTime(), sf::Time::Zero);
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.ship().m_shots.size(), 2u);
    EXPECT_EQ(level.outcome().shots, 2);
}

// The level reads the keys in force: fire moved to LControl fires there and no longer on
// Space, which went to left in the swap.
TEST(LevelKeys, AReboundFireKeyFiresAndTheOldOneMovesTheShip) {
    controlSettings controls;
    controls.bindings.bindKey(boundAction::fire, 0, Keyboard::LControl);
    controls.bindings.bindKey(boundAction::left, 0, Keyboard::Space);
    // Declared before the rig, so the bindings are in force when the level is built and are
    // dropped after it is destroyed.
    const scopedControls inForce(controls);
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    levelScreen& level = *rig.level;
    rig.fireClock.advance(sf::seconds(1.f));

    rig.press(Keyboard::Space);
    ASSERT_TRUE(rig.play(1));
    // Space has taken on the whole of its new role: it moves the ship and adds no shot, though the
    // fire clock would allow one.
    EXPECT_TRUE(level.input().left());
    EXPECT_EQ(level.ship().m_shots.size(), 0u);
    rig.press(Keyboard::LControl);
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.ship().m_shots.size(), 1u);
}

TEST(LevelOutcome, CarriesTheScoreTheWaveTheLivesAndTheDifficulty) {
    levelRig rig(levelSettings{40, 40, 3});
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    // The second number, the hit steps, comes back as the outcome's hits.
    rig.level->setScore(41230, 17, 300);
    rig.level->setLives(1);
    rig.press(Keyboard::P);  // pause and arrows are no practice keys
    rig.press(Keyboard::Left);
    // Wave 5 comes after the boss, and the outcome still reports the boss's wave, so the wave
    // reached is capped there.
    for (const auto& [wave, reached] : {std::pair{2, 2}, std::pair{4, kBossWave}, std::pair{5, kBossWave}}) {
        rig.level->setWaveNumber(wave);
        runResult expected;
        expected.score = 41230;
        expected.wave = reached;
        expected.lives = 1;
        expected.hits = 17;
        expected.difficulty = 3;
        // Whole results are compared, so fields not set above must match their defaults as well.
        EXPECT_EQ(rig.level->outcome(), expected) << wave;
    }
}

TEST(LevelKeys, PauseStopsTheShipTheFightAndTheFightTimeButNotTheIntroClocks) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    levelScreen& level = *rig.level;
    rig.press(Keyboard::Left);
    ASSERT_TRUE(rig.play(1));
    const sf::Vector2f before = level.ship().getPosition();
    const sf::Time fightTime = level.clocks().fightTime();
    const sf::Time waveClock = level.clocks().wave();
    // The sum moves whichever way a step is counted, so an unchanged sum shows that no step was
    // judged during the pause.
    const int steps = level.score().hitSteps() + level.score().missSteps();

    rig.press(Keyboard::P);
    EXPECT_TRUE(level.input().paused());
    ASSERT_TRUE(rig.play(30));
    EXPECT_EQ(level.ship().getPosition(), before);
    EXPECT_EQ(level.clocks().fightTime(), fightTime);
    EXPECT_EQ(level.score().hitSteps() + level.score().missSteps(), steps);
    // The wave's clock keeps running: 30 paused steps add about 0.5 s.
    EXPECT_EQ(level.clocks().wave(), waveClock + 30.f * kTimePerFrame);

    rig.press(Keyboard::P);
    ASSERT_TRUE(rig.play(1));
    // Left was not pressed again: the held key outlasts the pause and moves the ship on in the
    // first step after it.
    EXPECT_LT(level.ship().getPosition().x, before.x);
    EXPECT_EQ(level.clocks().fightTime(), fightTime + kTimePerFrame);
}

struct bandCase {
    const char* name;
    Keyboard::Key key;
    bool horizontal;
    float bound;  // the coordinate the ship may not pass by more than one move
    float away;   // +1 when the bound lies in the direction of travel beyond bigger coordinates
};

class ShipBand : public ::testing::TestWithParam<bandCase> {};

TEST_P(ShipBand, KeepsTheShipNearTheBottom) {
    const bandCase& c = GetParam();
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    // Inside the band (the ship starts below its lower edge, so it can only go up from there).
    rig.level->shipToSetUp().setPosition(400.f, 430.f);
    rig.press(c.key);
    // 200 steps of about 6.67 pixels would cover some 1333, more than the screen's width, so the
    // ship stops at the band and not for want of steps.
    ASSERT_TRUE(rig.play(200));
    const sf::Vector2f at = rig.level->ship().getPosition();
    const float coordinate = c.horizontal ? at.x : at.y;
    // The speed of 400 pixels a second times one step of 0.016666 s, about 6.67 pixels.
    const float oneMove = 400.f * kTimePerFrame.asSeconds();
    // Past the bound, by less than one move.
    EXPECT_GT(c.away * (coordinate - c.bound), 0.f);
    // A ship still short of its bound makes a full move and so comes to rest past it. Going left
    // from 400, 64 moves end at about -26.65, which is 3.65 beyond -23. The factor away makes that
    // distance positive in each direction: -1 x (-26.65 + 23) = 3.65.
    EXPECT_LE(c.away * (coordinate - c.bound), oneMove);
}

// A warrior is 46 x 46 on an 800 x 600 screen.
INSTANTIATE_TEST_SUITE_P(Directions, ShipBand,
                         ::testing::Values(bandCase{"Left", Keyboard::Left, true, -23.f, -1.f},
                                           bandCase{"Right", Keyboard::Right, true, 800.f - 92.f, 1.f},
                                           bandCase{"Up", Keyboard::Up, false, 400.f - 23.f, -1.f},
                                           bandCase{"Down", Keyboard::Down, false, 510.f - 46.f, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvane::testing
