// Setting the level up: settings, lives, volumes and the report of every missing file.

#include "level/levelRig.hpp"
#include "objects/objectFixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvane::testing {
namespace {

// Where `line` first occurs in `all`, or -1.
int indexOf(const std::vector<std::string>& all, const std::string& line) {
    // Whole lines are compared, so the messages for warrior.png and warriors.png never stand in
    // for each other.
    const auto found = std::find(all.begin(), all.end(), line);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

TEST(LevelSetup, WithNothingToLoadReportsEachFileInSetUpOrderAndStillPlays) {
    ::testing::internal::CaptureStderr();
    // Capture is already running here, so messages written while the level is built are caught
    // along with those from start(). No options file is saved and the run folder gets no assets.
    levelRig rig(std::nullopt, {800, 600}, false);
    ASSERT_TRUE(rig.start());
    const std::vector<std::string> failures = loadFailures(lines(::testing::internal::GetCapturedStderr()));

    const std::vector<std::string> ownLines = {
        "Could not load options.xml",   "Could not load contb.ttf",       "Could not load PressStart2P.ttf",
        "Could not load beepboop.wav",  "Could not load theme.ogg",       "Could not load shot.wav",
        "Could not load explosion.wav", "Could not load hit.wav",         "Could not load warrior.png",
        "Could not load bossDrone.wav", "Could not load shipexplode.png", "Could not load pause.wav",
    };
    // Starts at the value indexOf gives for a missing line. The comparison below is strict, so a
    // missing first line fails as well.
    int previous = -1;
    for (const std::string& line : ownLines) {
        const int at = indexOf(failures, line);
        EXPECT_GT(at, previous) << line;
        // Keeps the furthest position found. After a hit at 4, a missing line (-1) fails once and
        // leaves 4 in place for the next comparison.
        previous = std::max(previous, at);
    }
    // The ship, the formation and the boss report their own pictures in between.
    EXPECT_LT(indexOf(failures, "Could not load warriors.png"), indexOf(failures, "Could not load warrior.png"));
    const int formation = indexOf(failures, "Could not load Rhiians.png");
    const int boss = indexOf(failures, "Could not load killerFace.png");
    EXPECT_LT(indexOf(failures, "Could not load warrior.png"), formation);
    EXPECT_LT(formation, boss);
    EXPECT_LT(boss, indexOf(failures, "Could not load bossDrone.wav"));

    // Without a settings file the level plays quietly on "Easy as Pie".
    EXPECT_EQ(rig.level->settings().m_volume, 15);
    EXPECT_EQ(rig.level->settings().m_effects, 15);
    EXPECT_EQ(rig.level->settings().m_difficulty, 1);
    EXPECT_EQ(rig.level->score().lives(), 3);
    EXPECT_FLOAT_EQ(rig.level->sounds().music().getVolume(), 15.f);

    rig.skipIntros();
    EXPECT_TRUE(rig.play(30));
    rig.level->render(rig.window);
    EXPECT_EQ(levelScreen::result, 1);
}

TEST(LevelSetup, RunsOnlyOnce) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    EXPECT_EQ(levelScreen::result, 1);
    EXPECT_FALSE(rig.start());
    rig.level->run(rig.window);  // returns at once instead of playing
    EXPECT_EQ(levelScreen::result, 1);
}

struct difficultyCase {
    int difficulty;
    int lives;
};

// Carries no state of its own; the test body builds a new rig for each difficulty.
class LevelLives : public ::testing::TestWithParam<difficultyCase> {};

TEST_P(LevelLives, SpareLivesAndTheirIconsFollowTheDifficulty) {
    // Volumes outside 0..100 reach the audio library clamped.
    levelRig rig(levelSettings{250, -5, GetParam().difficulty});
    ASSERT_TRUE(rig.start());
    const levelScreen& level = *rig.level;
    EXPECT_EQ(level.score().lives(), GetParam().lives);
    EXPECT_EQ(level.score().initialLives(), GetParam().lives);
    // One icon per spare life. The cast gives both sides an unsigned type, since size() is
    // unsigned and the expected count is an int.
    EXPECT_EQ(level.hud().lifeIcons().size(), static_cast<std::size_t>(GetParam().lives));
    EXPECT_EQ(level.score().maxHealth(), 100);
    // The settings keep the raw 250; only the volumes the sounds play at are limited, 250 to 100
    // for the music and -5 to 0 for the effects.
    EXPECT_EQ(level.settings().m_volume, 250);
    EXPECT_FLOAT_EQ(level.sounds().music().getVolume(), 100.f);
    EXPECT_FLOAT_EQ(level.sounds().shot().getVolume(), 0.f);
    EXPECT_FLOAT_EQ(level.sounds().beep().getVolume(), 0.f);
}

// Difficulties 0 to 3 give 4 minus the difficulty. The unknown 7 gives 3 lives, the same as
// difficulty 1.
INSTANTIATE_TEST_SUITE_P(Difficulties, LevelLives,
                         ::testing::Values(difficultyCase{0, 4}, difficultyCase{1, 3}, difficultyCase{2, 2},
                                           difficultyCase{3, 1}, difficultyCase{7, 3}));

TEST(LevelSetup, StartsTheShipTheFirstWaveAndTheLoopingBeep) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    const levelScreen& level = *rig.level;
    EXPECT_EQ(level.waveNumber(), 1);
    EXPECT_EQ(level.formation().m_enemies.size(), 40u);
    EXPECT_TRUE(level.formation().m_ready);
    // Follows from the rig's default 800 x 600 desktop: half the width and four fifths of the
    // height. Another default desktop would need other numbers here.
    EXPECT_EQ(level.ship().getPosition(), sf::Vector2f(400.f, 480.f));
    EXPECT_EQ(level.ship().m_type, 0);
    EXPECT_TRUE(level.sounds().beep().getLoop());
    EXPECT_TRUE(level.sounds().music().getLoop());
    EXPECT_TRUE(level.sounds().bossDrone().getLoop());
    EXPECT_FALSE(level.sounds().pause().getLoop());
    EXPECT_FALSE(level.input().paused());
    EXPECT_EQ(level.hud().blinkTimer().sign(), 1);
}

}  // namespace
}  // namespace korvane::testing
