// How the player likes to play: fire held or tapped, and introductions cut short once seen.

#include "level/captions.hpp"
#include "level/levelRig.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane::testing {
namespace {

using sf::Keyboard;

controlSettings firingBy(fireMode mode) {
    controlSettings controls;
    controls.fire = mode;
    return controls;
}

struct heldFireCase {
    const char* name;
    fireMode mode;
    bool pad;
};

class HeldFire : public ::testing::TestWithParam<heldFireCase> {
protected:
    sf::Event down() const { return GetParam().pad ? padPressed(kPadA) : keyPressed(Keyboard::Space); }
    sf::Event up() const { return GetParam().pad ? padReleased(kPadA) : keyReleased(Keyboard::Space); }
};

// Fire held down for a second: tapping fires once a press; holding fires again every six steps
// (a tenth of a second) in which fewer than two shots fly, never between them and never more
// than two alive; let go, it stops.
TEST_P(HeldFire, FiresOncePerPressOrEveryTenthOfASecond) {
    const bool hold = GetParam().mode == fireMode::hold;
    levelRig rig(levelSettings{}, {800, 600}, true, firingBy(GetParam().mode));
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    const levelScreen& level = *rig.level;
    rig.fireClock.advance(sf::seconds(1.f));

    rig.send(down());
    int repeats = 0, blocked = 0;
    for (int step = 0; step < 60; ++step) {
        const std::size_t inFlight = level.ship().m_shots.size();
        const int fired = level.outcome().shots;
        ASSERT_TRUE(rig.play(1));
        const bool fires = step == 0 || (hold && step % kHeldFireSteps == 0 && inFlight < 2);
        EXPECT_EQ(level.outcome().shots, fired + (fires ? 1 : 0)) << "step " << step;
        EXPECT_LE(level.ship().m_shots.size(), 2u) << "step " << step;
        if (hold && step > 0 && step % kHeldFireSteps == 0) ++(inFlight < 2 ? repeats : blocked);
    }
    if (hold) {
        EXPECT_GT(repeats, 2);  // the key held fires on its own
        EXPECT_GT(blocked, 0);  // and meets the two shots in flight
    } else {
        EXPECT_EQ(level.outcome().shots, 1);
    }

    rig.send(up());
    const int fired = level.outcome().shots;
    ASSERT_TRUE(rig.play(60));
    EXPECT_EQ(level.outcome().shots, fired);
}

INSTANTIATE_TEST_SUITE_P(Modes, HeldFire,
                         ::testing::Values(heldFireCase{"TapKeyboard", fireMode::tap, false},
                                           heldFireCase{"TapPad", fireMode::tap, true},
                                           heldFireCase{"HoldKeyboard", fireMode::hold, false},
                                           heldFireCase{"HoldPad", fireMode::hold, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fight takes no release during a caption, yet a fire key let go then stops firing; so does
// one the player held as they went away (its release never reaches a window without the focus).
TEST(HeldFire, StopsForAKeyLetGoDuringACaptionOrWhileAway) {
    struct letGo {
        const char* name;
        void (*how)(levelRig&);
    };
    const letGo ways[] = {
        {"during a caption",
         [](levelRig& rig) {
             rig.level->setIntroClocks(sf::seconds(5.f), sf::seconds(10.5f));
             rig.release(Keyboard::Space);
             rig.skipIntros();
         }},
        {"while away",
         [](levelRig& rig) {
             rig.send(windowEvent(sf::Event::LostFocus));
             rig.press(Keyboard::P);
         }},
    };
    for (const letGo& way : ways) {
        levelRig rig(levelSettings{}, {800, 600}, true, firingBy(fireMode::hold));
        ASSERT_TRUE(rig.start());
        rig.skipIntros();
        rig.fireClock.advance(sf::seconds(1.f));
        rig.press(Keyboard::Space);
        ASSERT_TRUE(rig.play(1));
        way.how(rig);
        ASSERT_FALSE(rig.level->input().paused()) << way.name;
        const int fired = rig.level->outcome().shots;
        ASSERT_TRUE(rig.play(60));
        EXPECT_EQ(rig.level->outcome().shots, fired) << way.name;
        EXPECT_FALSE(rig.level->input().fireKeyDown()) << way.name;
    }
}

struct cutCase {
    const char* name;
    introductionMode mode;
    int seen;          // how far the player has watched the introductions whole before
    int introduction;  // 1 to 3 a wave's, 4 the boss's
    sf::Event key;
    bool cut;
};

class IntroductionCut : public ::testing::TestWithParam<cutCase> {};

// Three seconds into an introduction the player presses a key: fire or Return cuts one they
// have seen whole short, on to "Ready..." at six seconds; a new player's, one not yet seen, or
// any with skipping off plays whole, and so does any for another key. The HUD's hint shows while
// the introduction may be cut short, and goes with the cut.
TEST_P(IntroductionCut, JumpsToReadyOnlyOnceSeen) {
    const cutCase& c = GetParam();
    controlSettings controls;
    controls.introductions = c.mode;
    controls.introductionsSeen = c.seen;
    levelRig rig(levelSettings{}, {800, 600}, true, controls);
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    const bool boss = c.introduction == 4;
    if (boss) {
        rig.skipIntros();
        level.setWaveNumber(4);
    } else {
        level.setWaveNumber(c.introduction);
    }
    ASSERT_TRUE(rig.play(180));
    const auto into = [&] { return boss ? level.clocks().boss() : level.clocks().wave(); };
    const auto caption = [&] {
        return std::string((boss ? level.captions().boss() : level.captions().wave()).m_label.getString());
    };
    const sf::Time before = into();
    ASSERT_LT(before, kReadyAt);
    // The HUD says so while the introduction may be cut short, whichever key comes.
    const bool mayCut = c.mode == introductionMode::skippable && c.seen >= c.introduction;
    EXPECT_EQ(level.introductionToCut(), mayCut ? c.introduction : 0);
    EXPECT_EQ(level.showsSkipHint(), mayCut);
    EXPECT_EQ(std::string(level.hud().skipHint().getString()), "Space, Return or A: skip");

    rig.send(c.key);
    EXPECT_EQ(into(), c.cut ? kReadyAt : before);
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(caption() == "Ready...", c.cut) << caption();
    EXPECT_EQ(level.showsSkipHint(), mayCut && !c.cut);
    EXPECT_EQ(level.introductionsCut(), c.cut ? std::vector<int>{c.introduction} : std::vector<int>{});

    // "Go!!!" still follows, and then the fight, four seconds after the cut.
    ASSERT_TRUE(rig.play(c.cut ? 180 : 360));
    EXPECT_EQ(caption(), "Go!!!");
    ASSERT_TRUE(rig.play(120));
    rig.press(Keyboard::Left);
    EXPECT_TRUE(level.input().left());
}

INSTANTIATE_TEST_SUITE_P(
    Players, IntroductionCut,
    ::testing::Values(cutCase{"NewPlayer", introductionMode::skippable, 0, 1, keyPressed(Keyboard::Space), false},
                      cutCase{"SeenFire", introductionMode::skippable, 1, 1, keyPressed(Keyboard::Space), true},
                      cutCase{"SeenReturn", introductionMode::skippable, 1, 1, keyPressed(Keyboard::Return), true},
                      cutCase{"SeenPadA", introductionMode::skippable, 3, 3, padPressed(kPadA), true},
                      cutCase{"WaveNotYetSeen", introductionMode::skippable, 1, 2, keyPressed(Keyboard::Space), false},
                      cutCase{"SeenBoss", introductionMode::skippable, 4, 4, keyPressed(Keyboard::Return), true},
                      cutCase{"BossNotYetSeen", introductionMode::skippable, 3, 4, keyPressed(Keyboard::Space), false},
                      cutCase{"SkippingOff", introductionMode::full, 4, 1, keyPressed(Keyboard::Space), false},
                      cutCase{"AnotherKey", introductionMode::skippable, 4, 1, keyPressed(Keyboard::Left), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The boss cut short in his slide finishes it at once: he stands where the whole slide leaves him.
TEST(IntroductionCut, TheBossCutShortStandsWhereHisWholeSlideLeavesHim) {
    controlSettings controls;
    controls.introductionsSeen = 4;
    sf::Vector2f cut, whole;
    for (const bool cutting : {true, false}) {
        levelRig rig(levelSettings{}, {800, 600}, true, controls);
        ASSERT_TRUE(rig.start());
        rig.skipIntros();
        rig.level->setWaveNumber(4);
        ASSERT_TRUE(rig.play(20));
        if (cutting) rig.press(Keyboard::Space);
        while (rig.level->clocks().boss() < kReadyAt) ASSERT_TRUE(rig.play(1));
        (cutting ? cut : whole) = rig.level->boss().boss().m_eyes.getPosition();
    }
    EXPECT_EQ(cut, whole);
}

}  // namespace
}  // namespace korvane::testing
