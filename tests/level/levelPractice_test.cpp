// Practice: the level started at a later wave or at the boss, as a new run would reach it, and
// recorded so that its replay starts there too.

#include "app/replayRunner.hpp"
#include "level/levelRig.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"
#include "level/tapePlayback.hpp"
#include "records/recording.hpp"
#include "screens/replayScreen.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>
#include <SFML/Window/Keyboard.hpp>

#include <sstream>
#include <string>

namespace {

using namespace korvane;
using namespace korvane::testing;
using sf::Keyboard;

struct practiceStart {
    int wave;
    const char* caption;  // the headline of its introduction
};
constexpr practiceStart kStarts[] = {
    {1, "Time to destroy \nsome alien ships!"},
    {2, "In Korvane,\nenemies come in waves."},
    {3, "In each level of Korvane,\nyou will encounter a boss."},
    {4, "Bosses are capable of\ndealing catastrophic damage..."},
};
constexpr int kLivesOf[] = {4, 3, 2, 1};

// Every place on every difficulty starts with nothing lost and its introduction, whatever the
// options say (they ask for Very Hard here).
TEST(LevelPractice, EachStartBeginsWithTheDifficultysLivesFullHealthNoScoreAndItsIntroduction) {
    for (const practiceStart& place : kStarts) {
        for (int difficulty = 0; difficulty < 4; ++difficulty) {
            SCOPED_TRACE("wave " + std::to_string(place.wave) + ", difficulty " + std::to_string(difficulty));
            levelRig rig(levelSettings{40, 40, 3});
            rig.level->startAt(place.wave, difficulty);
            ASSERT_TRUE(rig.start());
            ASSERT_TRUE(rig.play());
            const levelScreen& level = *rig.level;
            EXPECT_EQ(level.waveNumber(), place.wave);
            EXPECT_EQ(level.score().lives(), kLivesOf[difficulty]);
            EXPECT_EQ(level.score().initialLives(), kLivesOf[difficulty]);
            EXPECT_EQ(level.hud().lifeIcons().size(), static_cast<std::size_t>(kLivesOf[difficulty]));
            EXPECT_EQ(level.ship().m_health, level.score().maxHealth());
            EXPECT_EQ(level.score().score(), 0);
            EXPECT_EQ(level.score().hitSteps() + level.score().missSteps(), 0);
            EXPECT_TRUE(level.practice());
            EXPECT_TRUE(level.outcome().practice);
            EXPECT_EQ(level.outcome().difficulty, difficulty);
            // The introduction plays first: no fight yet, the caption up.
            const bool boss = place.wave == kBossWave;
            EXPECT_FALSE(level.clocks().waveIntroOver() && level.clocks().bossIntroOver());
            EXPECT_EQ(level.formation().m_enemies.size(), boss ? 0u : 40u);
            EXPECT_EQ(level.boss().active(), boss);
            const gui::button& caption = boss ? level.captions().boss() : level.captions().wave();
            EXPECT_EQ(caption.m_label.getString().toAnsiString(), place.caption);
        }
    }
}

// The boss practised on Hard: the recording says so, replays there (without a word from the
// options, which say Infantile) and verifies; in the viewer the run is practice too.
TEST(LevelPractice, ARunStartedAtTheBossIsRecordedAsSuchVerifiesAndPlaysInTheViewer) {
    levelRig rig(levelSettings{0, 0, 0});
    sf::RenderWindow& window = rig.window;
    levelTape tape = levelTape::recorder(77u, "1.0");
    levelScreen level(window, nullptr, &tape);
    level.startAt(kBossWave, 2);
    ASSERT_TRUE(level.start(window));
    bool goesOn = true;
    for (int frame = 0; goesOn && frame < 900; ++frame) {
        if (frame == 700) goesOn = level.handleEvent(window, keyPressed(Keyboard::Space));
        if (frame == 701) goesOn = level.handleEvent(window, keyReleased(Keyboard::Space));
        if (frame == 800) goesOn = level.handleEvent(window, keyPressed(Keyboard::Escape));
        if (goesOn) goesOn = level.step(window, kTimePerFrame);
        if (goesOn) level.endSteps(window);
    }
    EXPECT_EQ(levelScreen::result, kLevelLeft);
    const recording made = tape.finish(endOfRun(level.outcome(), levelScreen::result, tape.steps()));
    std::istringstream text(writeRecording(made));
    const recordingReading reading = readRecording(text, "1.0");
    ASSERT_TRUE(reading.run) << reading.problem;
    const recording& run = *reading.run;
    ASSERT_TRUE(run.start);
    EXPECT_EQ(*run.start, (recordedStart{kBossWave, 0}));
    EXPECT_EQ(run.difficulty, 2);
    EXPECT_EQ(run.end.wave, kBossWave);
    std::ostringstream out;
    EXPECT_EQ(verifyRecording(run, out), 0) << out.str();

    replayScreen viewer(window, run);
    ASSERT_TRUE(viewer.start(window));
    ASSERT_TRUE(viewer.beginFrame(window));
    EXPECT_EQ(viewer.level().waveNumber(), kBossWave);
    EXPECT_EQ(viewer.level().score().lives(), 2);
    while (viewer.beginFrame(window)) {
    }
    EXPECT_EQ(viewer.levelResult(), kLevelLeft);
    EXPECT_TRUE(viewer.outcome().practice);
    EXPECT_EQ(viewer.outcome(), level.outcome());

    // Taken over during the boss's introduction, the run still says it started at the boss.
    replayScreen again(window, run);
    ASSERT_TRUE(again.start(window));
    for (int frame = 0; frame < 100; ++frame) ASSERT_TRUE(again.beginFrame(window));
    ASSERT_TRUE(again.handleEvent(window, keyPressed(Keyboard::Return)));
    ASSERT_FALSE(again.handleEvent(window, windowClosed()));
    const recording taken = again.finishTakeOver();
    ASSERT_TRUE(taken.start);
    EXPECT_EQ(*taken.start, (recordedStart{kBossWave, 100}));
    std::ostringstream check;
    EXPECT_EQ(verifyRecording(taken, check), 0) << check.str();
}

// Loop 3 practised: its own caption first, every life, and the recording says where it started
// (and that the loops go on), replays there and verifies.
TEST(LevelPractice, ARunStartedInALaterLoopIsRecordedAsSuchAndVerifies) {
    levelRig rig(levelSettings{0, 0, 0});
    sf::RenderWindow& window = rig.window;
    levelTape tape = levelTape::recorder(91u, "1.0");
    levelScreen level(window, nullptr, &tape);
    level.startAt(1, 1, 3);
    ASSERT_TRUE(level.start(window));
    bool goesOn = true;
    for (int frame = 0; goesOn && frame < 700; ++frame) {
        if (frame == 1) {
            EXPECT_EQ(level.captions().wave().m_label.getString().toAnsiString(), "Loop 3");
            EXPECT_EQ(level.reportedState(), "level loop 3 wave 1 introduction");
            EXPECT_EQ(level.score().lives(), 3);
        }
        if (frame == 600) goesOn = level.handleEvent(window, keyPressed(Keyboard::Escape));
        if (goesOn) goesOn = level.step(window, kTimePerFrame);
        if (goesOn) level.endSteps(window);
    }
    EXPECT_EQ(levelScreen::result, kLevelLeft);
    EXPECT_EQ(level.outcome().loop, 3);
    EXPECT_TRUE(level.outcome().practice);
    const std::string text = writeRecording(tape.finish(endOfRun(level.outcome(), levelScreen::result, tape.steps())));
    EXPECT_NE(text.find("\nstart loop 3 wave 1\nf "), std::string::npos) << text.substr(0, 200);
    std::istringstream stream(text);
    const recordingReading reading = readRecording(stream, "1.0");
    ASSERT_TRUE(reading.run) << reading.problem;
    ASSERT_TRUE(reading.run->start);
    EXPECT_EQ(*reading.run->start, (recordedStart{1, 0, 3}));
    EXPECT_EQ(reading.run->end.loop, 3);
    std::ostringstream out;
    EXPECT_EQ(verifyRecording(*reading.run, out), 0) << out.str();
}

}  // namespace
