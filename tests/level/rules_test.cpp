// The level's scoring and survival rules at their boundaries, the tutorial captions by time and
// the boss's particle offsets. No window needed.

#include "level/rules.hpp"
#include "level/captions.hpp"
#include "level/particleOffsets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <string>

namespace korvane {
namespace {

TEST(LevelRules, PointsAndDamageByHitCode) {
    struct row {
        int code;
        int points;      // a wave hit with this result code
        int waveDamage;  // an enemy shot with this code
        int bossDamage;  // a boss projectile with this code
    };
    // Only codes 1 to 4 count. On a wave, 1 and 2 score 10 while 3 and 4 score 50, but from the
    // boss 2 and 4 do no damage. The rows for 5 and -1 pin zero for codes outside that range.
    const row rows[] = {
        {0, 0, 0, 0}, {1, 10, 10, 10}, {2, 10, 10, 0}, {3, 50, 20, 30}, {4, 50, 20, 0}, {5, 0, 0, 0}, {-1, 0, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE("code " + std::to_string(r.code));
        EXPECT_EQ(rules::wavePoints(r.code), r.points);
        EXPECT_EQ(rules::waveShotDamage(r.code), r.waveDamage);
        EXPECT_EQ(rules::bossShotDamage(r.code), r.bossDamage);
    }
    EXPECT_EQ(rules::kBossHitPoints, 100);
}

TEST(LevelRules, SpareLivesByDifficulty) {
    // Both 7 and -1 lie outside the four known difficulties and fall back to the 3 lives of
    // difficulty 1.
    const std::pair<int, int> rows[] = {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {7, 3}, {-1, 3}};
    for (const auto& [difficulty, lives] : rows) {
        EXPECT_EQ(rules::livesForDifficulty(difficulty), lives) << "difficulty " << difficulty;
    }
}

TEST(LevelRules, TimeMultiplierChangesAtThirtyAndSixtySeconds) {
    // Whole microseconds put a row right on each side of a limit: 29,999,999 still gives 3 and
    // 30,000,000 gives 2, so the limit itself belongs to the lower multiplier. As float seconds,
    // 59.999999 would round to 60 and miss the edge.
    const std::pair<sf::Int64, int> rows[] = {
        {0, 3}, {29'999'999, 3}, {30'000'000, 2}, {59'999'999, 2}, {60'000'000, 1}, {600'000'000, 1},
    };
    for (const auto& [microseconds, multiplier] : rows) {
        EXPECT_EQ(rules::timeMultiplier(sf::microseconds(microseconds)), multiplier) << microseconds << " us";
    }
}

TEST(LevelRules, SurvivalBonusByLivesLostAndWave) {
    struct row {
        int lives, initialLives, wave, bonus;
    };
    // What counts is the lives lost, initialLives minus lives: none pays 10000 times the wave, one
    // pays 1000 times the wave, two pay nothing. So 2 of 3 lives in wave 2 gives 2000. Starting
    // with 0 lives and losing none still earns the full 10000.
    const row rows[] = {
        {3, 3, 1, 10000}, {3, 3, 3, 30000}, {2, 3, 1, 1000},  {2, 3, 2, 2000},
        {1, 3, 3, 0},     {0, 1, 2, 2000},  {0, 0, 1, 10000},
    };
    for (const row& r : rows) {
        EXPECT_EQ(rules::survivalBonus(r.lives, r.initialLives, r.wave), r.bonus)
            << r.lives << " of " << r.initialLives << " lives, wave " << r.wave;
    }
}

TEST(LevelRules, AccuracyBonusAboveFiftySeventyFiveAndNinety) {
    struct row {
        int hits, misses, accuracy, bonus;
    };
    // The limits are exclusive: 75 stays at 1000 and 76 reaches 5000. No shots at all gives 0
    // percent, a case that must not end in a division by zero.
    const row rows[] = {
        {0, 0, 0, 0},       {1, 1, 50, 0},    {51, 49, 51, 1000}, {3, 1, 75, 1000},
        {76, 24, 76, 5000}, {9, 1, 90, 5000}, {91, 9, 91, 10000}, {2, 1, 66, 1000},  // 66.7 is cut to 66
        {5, 0, 100, 10000},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.hits) + " hits, " + std::to_string(r.misses) + " misses");
        EXPECT_EQ(rules::accuracyPercent(r.hits, r.misses), r.accuracy);
        EXPECT_EQ(rules::accuracyBonus(r.accuracy), r.bonus);
    }
}

TEST(LevelRules, AHitCostsHealthThenALifeThenTheLevel) {
    using rules::shipHitOutcome;
    struct row {
        int damage, health, lives;
        shipHitOutcome outcome;
    };
    // Health is judged as passed in, without taking the damage off first. With 1 left, 30 damage
    // still counts as damaged; a life goes when a hit lands at 0 or below, and with no spare lives
    // that hit ends the level. Zero damage is unharmed even at health -50.
    const row rows[] = {
        {0, -50, 0, shipHitOutcome::unharmed},  {10, 100, 3, shipHitOutcome::damaged},
        {30, 1, 0, shipHitOutcome::damaged},    {10, 0, 3, shipHitOutcome::lifeLost},
        {20, -10, 1, shipHitOutcome::lifeLost}, {10, 0, 0, shipHitOutcome::defeated},
    };
    for (const row& r : rows) {
        EXPECT_EQ(rules::resolveShipHit(r.damage, r.health, r.lives), r.outcome)
            << r.damage << " damage at health " << r.health << " with " << r.lives << " lives";
    }
}

TEST(LevelRules, BossIsBeatenOnlyWhenDownTheShipAliveAndTheTauntOver) {
    // The arguments are the boss's health, the ship's health and whether the taunt is over. Each
    // false case below breaks just one of the three conditions.
    EXPECT_TRUE(rules::bossBeaten(0, 100, true));
    EXPECT_TRUE(rules::bossBeaten(-4, 1, true));
    EXPECT_FALSE(rules::bossBeaten(2, 100, true));
    EXPECT_FALSE(rules::bossBeaten(0, 0, true));
    EXPECT_FALSE(rules::bossBeaten(0, 100, false));
}

TEST(LevelRules, EachLoopFiresMoreFasterHasAStrongerBossAndPaysItsNumberTimesOver) {
    struct row {
        int loop;
        int firePauseMs, shotSpeedPercent, volleyPercent, bossHealth, multiplier;
        bool partingShots;
    };
    const row rows[] = {
        {1, 1000, 100, 100, 100, 1, false},
        {2, 600, 130, 125, 150, 2, false},
        {3, 450, 150, 140, 200, 3, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE("loop " + std::to_string(r.loop));
        const std::optional<rules::loopRules> loop = rules::rulesOfLoop(r.loop);
        // ASSERT rather than EXPECT, because the lines below dereference the optional and an empty
        // one must not be read.
        ASSERT_TRUE(loop.has_value());
        EXPECT_EQ(loop->loop, r.loop);
        EXPECT_EQ(loop->enemyFirePauseMs, r.firePauseMs);
        EXPECT_EQ(loop->enemyShotSpeedPercent, r.shotSpeedPercent);
        EXPECT_EQ(loop->bossVolleyPercent, r.volleyPercent);
        EXPECT_EQ(loop->bossHealth, r.bossHealth);
        EXPECT_EQ(loop->multiplier, r.multiplier);
        EXPECT_EQ(rules::loopMultiplier(r.loop), r.multiplier);
        EXPECT_EQ(loop->partingShots, r.partingShots);
    }
    // Loop 1 is the level as designed: the boss's health and the formation's one-second pause.
    EXPECT_EQ(rules::rulesOfLoop(1)->bossHealth, 100);
    // Every loop is harder than the one before it in every number.
    for (std::size_t i = 1; i < rules::kLoops.size(); ++i) {
        // Neighbours are compared, which is why the count starts at 1. The pause has to shrink
        // while the other numbers grow, so its comparison points the other way.
        const rules::loopRules& easier = rules::kLoops[i - 1];
        const rules::loopRules& harder = rules::kLoops[i];
        EXPECT_LT(harder.enemyFirePauseMs, easier.enemyFirePauseMs);
        EXPECT_GT(harder.enemyShotSpeedPercent, easier.enemyShotSpeedPercent);
        EXPECT_GT(harder.bossVolleyPercent, easier.bossVolleyPercent);
        EXPECT_GT(harder.bossHealth, easier.bossHealth);
    }
}

TEST(LevelRules, LoopsFollowUpToTheThirdOnlyWithLoopsOn) {
    EXPECT_EQ(rules::loopAfter(1, true), 2);
    EXPECT_EQ(rules::loopAfter(2, true), 3);
    EXPECT_EQ(rules::loopAfter(3, true), std::nullopt);
    for (int loop = 1; loop <= 3; ++loop) EXPECT_EQ(rules::loopAfter(loop, false), std::nullopt) << loop;
    // Past the last loop, or before the first, there is none.
    for (const int outside : {0, 4, -1, 99}) {
        // Unknown loops have no rules and no successor, but their multiplier is 1, which leaves a
        // score multiplied by it unchanged.
        EXPECT_FALSE(rules::rulesOfLoop(outside).has_value()) << outside;
        EXPECT_EQ(rules::loopAfter(outside, true), std::nullopt) << outside;
        EXPECT_EQ(rules::loopMultiplier(outside), 1) << outside;
    }
}

struct captionCase {
    int row;
    float seconds;
    const char* text;  // nullptr: the caption keeps the look it was built with
    unsigned size;
    float offsetY;
    bool fullScale;
};

class IntroCaption : public ::testing::TestWithParam<captionCase> {};

TEST_P(IntroCaption, FollowsTheSequenceInTwoSecondSteps) {
    const captionCase& c = GetParam();
    const std::optional<captionLook> look = captionAt(c.row, c.seconds);
    // Without an expected text the case only checks that no look is returned; its size, offset and
    // scale are not compared. Returning here also keeps a null pointer out of the std::string
    // comparison below.
    if (c.text == nullptr) {
        EXPECT_FALSE(look.has_value());
        return;
    }
    ASSERT_TRUE(look.has_value());
    EXPECT_EQ(std::string(look->text), c.text);
    EXPECT_EQ(look->characterSize, c.size);
    EXPECT_FLOAT_EQ(look->offsetY, c.offsetY);
    EXPECT_EQ(look->fullScale, c.fullScale);
}

// Among the empty cases, row 3 has no look at exactly 8 seconds yet shows "Go!!!" at 9. Row 0 has
// none at 10 or 42 seconds, and row 4 has none at 1 second.
INSTANTIATE_TEST_SUITE_P(
    Sequences, IntroCaption,
    ::testing::Values(
        captionCase{0, 1.f, "Time to destroy \nsome alien ships!", 32, 4.f, false},
        captionCase{0, 3.f, "Press the arrow \nkeys to move...", 32, 4.f, true},
        captionCase{1, 5.f, "The more quickly\nand accurately you\ndestroy each wave,\nthe higher your\nscore will be.",
                    32, 4.f, true},
        captionCase{2, 0.f, "In each level of Korvane,\nyou will encounter a boss.", 32, 4.f, false},
        captionCase{2, 7.f, "Ready...", 64, -8.f, true},
        captionCase{3, 3.5f, "Fortunately for you,\n-Killer- has some weaknesses.", 32, 4.f, true},
        captionCase{3, 9.f, "Go!!!", 64, -4.f, true}, captionCase{1, 2.f, nullptr, 0, 0.f, false},
        captionCase{3, 8.f, nullptr, 0, 0.f, false}, captionCase{0, 10.f, nullptr, 0, 0.f, false},
        captionCase{0, 42.f, nullptr, 0, 0.f, false}, captionCase{4, 1.f, nullptr, 0, 0.f, false}));

TEST(ParticleOffsets, StayWithinTenPixelsAndAQuarterOfTheHelmet) {
    // The low end is ten pixels times the first argument, 2; the high end is a quarter of 403,
    // 100.75, cut to 100.
    particleOffsets offsets(2.f, 403.f);  // [20, 100]
    EXPECT_EQ(offsets.low(), 20);
    EXPECT_EQ(offsets.high(), 100);
    int lowest = 1000;
    int highest = -1000;
    // Both ends belong to the range, which leaves 81 possible values, so 2000 draws are ample to
    // meet the lowest and the highest.
    for (int i = 0; i < 2000; ++i) {
        const int offset = offsets();
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
    }
    EXPECT_EQ(lowest, 20);
    EXPECT_EQ(highest, 100);
}

TEST(ParticleOffsets, RepeatFromRunToRun) {
    particleOffsets first(1.f, 200.f);
    particleOffsets second(1.f, 200.f);
    // Two objects built alike give the same sequence even when their draws alternate, so neither
    // may take numbers from a source shared with the other.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(first(), second());
}

TEST(ParticleOffsets, AHelmetTooNarrowForTheRangeGivesTheLowerBound) {
    particleOffsets missingHelmet(1.f, 0.f);  // [10, 0] would be empty
    for (int i = 0; i < 10; ++i) EXPECT_EQ(missingHelmet(), 10);
}

}  // namespace
}  // namespace korvane
