// What the level shows: the HUD's places at two screen sizes, the pause overlay and its colour
// cycle, the time and score texts, the captions that introduce each wave and the boss, the
// bonus tally, and the music.

#include "level/levelRig.hpp"
#include "effects/easing.hpp"
#include "objects/objectFixtures.hpp"

#include <SFML/Audio/SoundSource.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace korvane::testing {
namespace {

sf::Vector2f rightOf(const sf::Text& label) {
    return {label.getPosition().x + label.getGlobalBounds().width, label.getPosition().y};
}

class LevelHud : public ::testing::TestWithParam<sf::Vector2u> {};

TEST_P(LevelHud, LaysItselfOutByTheScreenSize) {
    const sf::Vector2u desktop = GetParam();
    levelRig rig(levelSettings{}, desktop);
    ASSERT_TRUE(rig.start());
    const levelScreen& level = *rig.level;
    const float w = static_cast<float>(desktop.x);
    const float h = static_cast<float>(desktop.y);
    const float s = w / 800.f;  // both sizes keep the 4:3 shape
    // The overlay is centred in the window the level draws into.
    const sf::Vector2f centre(0.5f * static_cast<float>(rig.window.getSize().x),
                              0.5f * static_cast<float>(rig.window.getSize().y));

    EXPECT_EQ(level.m_scale, sf::Vector2f(s, s));
    EXPECT_EQ(level.m_scoreLabel.getPosition(), sf::Vector2f(0.65f * w, 10.f * s));
    EXPECT_EQ(level.m_scoreText.getPosition(), rightOf(level.m_scoreLabel));
    EXPECT_EQ(level.m_livesLabel.getPosition(), sf::Vector2f(10.f * s, 0.95f * h));
    EXPECT_EQ(level.m_timeText.getPosition(), sf::Vector2f(0.65f * w, 0.95f * h));
    EXPECT_EQ(level.m_lifeLabel.getPosition(), sf::Vector2f(10.f * s, 10.f * s));
    EXPECT_EQ(level.m_bossLabel.getPosition(), sf::Vector2f(10.f * s, 0.91f * h));
    for (const sf::Text* label : {&level.m_scoreLabel, &level.m_livesLabel, &level.m_lifeLabel, &level.m_bossLabel}) {
        EXPECT_EQ(label->getScale(), sf::Vector2f(s, s));
        EXPECT_EQ(label->getCharacterSize(), 16u);
        EXPECT_EQ(label->getFillColor(), sf::Color(255, 255, 255, 200));
    }
    EXPECT_EQ(level.m_scoreText.getFillColor(), sf::Color(0, 200, 0, 200));

    EXPECT_EQ(level.m_lifeBar.getPosition(), rightOf(level.m_lifeLabel));
    EXPECT_EQ(level.m_lifeBar.getSize(), sf::Vector2f(100.f * s, 5.f * s));
    EXPECT_EQ(level.m_lifeBar.getScale(), sf::Vector2f(s, s));
    EXPECT_EQ(level.m_lifeBar.getFillColor(), sf::Color(0, 255, 0, 100));
    EXPECT_EQ(level.m_bossBar.getPosition(), rightOf(level.m_bossLabel));
    EXPECT_EQ(level.m_bossBar.getFillColor(), sf::Color(200, 0, 0, 100));
    EXPECT_EQ(level.m_groundLine.getPosition(), sf::Vector2f(0.f, 0.9f * h));
    EXPECT_EQ(level.m_groundLine.getSize(), sf::Vector2f(w, 1.f));
    EXPECT_EQ(level.m_hudPanel.getPosition(), sf::Vector2f(0.f, 0.9f * h));
    EXPECT_FLOAT_EQ(level.m_hudPanel.getSize().y, h - 0.9f * h);

    // Two spare-life icons beside "Lives: ", a ship's width apart.
    ASSERT_EQ(level.m_lifeIcons.size(), 2u);
    const float iconWidth = level.m_lifeIcon.getGlobalBounds().width;
    const float labelWidth = level.m_livesLabel.getGlobalBounds().width;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(level.m_lifeIcons[i].getPosition(),
                  sf::Vector2f(static_cast<float>(i + 1) * iconWidth + 0.5f * s * labelWidth, 0.95f * h));
        EXPECT_EQ(level.m_lifeIcons[i].getScale(), sf::Vector2f(0.5f * s, 0.5f * s));
    }

    const sf::Vector2f panel(400.f * s, 200.f * s);
    EXPECT_EQ(level.m_pausePanel.getSize(), panel);
    EXPECT_EQ(level.m_pausePanel.getOrigin(), 0.5f * panel);
    EXPECT_EQ(level.m_pausePanel.getPosition(), centre);
    EXPECT_EQ(level.m_pausedText.getPosition(), centre);
    EXPECT_EQ(level.m_pausedText.getCharacterSize(), 128u);
    EXPECT_EQ(std::string(level.m_pausedText.getString()), "-PAUSED-");
    EXPECT_EQ(level.m_pauseCornerA.getPointCount(), 4u);
    EXPECT_EQ(level.m_pauseCornerA.getPoint(0), panel);
    EXPECT_EQ(level.m_pauseCornerA.getPosition(), centre - panel / 2.1f);
    EXPECT_EQ(level.m_pauseCornerA.getFillColor(), sf::Color(0, 255, 255, 255));
    EXPECT_EQ(level.m_pauseCornerB.getPointCount(), 7u);
    EXPECT_EQ(level.m_pauseCornerB.getPoint(6), sf::Vector2f(0.f, panel.y));
    EXPECT_EQ(level.m_pauseCornerB.getPosition(), centre - panel / 1.9f);
    EXPECT_EQ(level.m_pauseCornerB.getFillColor(), sf::Color(255, 0, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelHud, ::testing::Values(sf::Vector2u(800, 600), sf::Vector2u(1600, 1200)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

TEST(LevelPause, ColoursCycleEveryFourSeconds) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    // One second into the half cycle the sine fade stands at 74.
    level.m_blinkClock = sf::seconds(1.f) - kTimePerFrame;
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.m_pausedText.getFillColor(), sf::Color(255, 181, 181, 255));
    EXPECT_EQ(level.m_pausePanel.getFillColor(), sf::Color(0, 181, 74, 200));

    level.m_blinkClock = sf::seconds(2.01f);
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.m_blinkSign, -1);
    EXPECT_EQ(level.m_blinkClock, sf::Time::Zero);
    level.m_blinkClock = sf::seconds(1.f) - kTimePerFrame;
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.m_pausedText.getFillColor(), sf::Color(255, 74, 74, 255));
    EXPECT_EQ(level.m_pausePanel.getFillColor(), sf::Color(0, 74, 181, 200));
}

TEST(LevelTexts, TimeCountsWholeFightSecondsAndScoreIsPlain) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    ASSERT_TRUE(rig.play(300));
    level.refreshHud();
    EXPECT_EQ(std::string(level.m_timeText.getString()), "Time: 0");  // still the intro

    rig.skipIntros();
    ASSERT_TRUE(rig.play(119));
    level.refreshHud();
    EXPECT_EQ(std::string(level.m_timeText.getString()), "Time: 1");
    level.m_pauseSign = 1;
    ASSERT_TRUE(rig.play(120));
    level.refreshHud();
    EXPECT_EQ(std::string(level.m_timeText.getString()), "Time: 1");

    level.m_score = 1234567;
    level.refreshHud();
    EXPECT_EQ(std::string(level.m_scoreText.getString()), "1234567");
}

TEST(LevelTexts, BarsFollowTheHealthButNeverRunBackwards) {
    levelRig rig(levelSettings{}, {1600, 1200});
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    level.m_ship.m_health = 30;
    level.m_waveNumber = 4;
    level.m_boss.m_health = 48;
    level.refreshHud();
    EXPECT_EQ(level.m_lifeBar.getSize(), sf::Vector2f(60.f, 10.f));
    EXPECT_EQ(level.m_bossBar.getSize(), sf::Vector2f(96.f, 10.f));
    level.m_ship.m_health = -10;
    level.m_boss.m_health = -2;
    level.refreshHud();
    EXPECT_EQ(level.m_lifeBar.getSize(), sf::Vector2f(0.f, 10.f));
    EXPECT_EQ(level.m_bossBar.getSize(), sf::Vector2f(0.f, 10.f));
}

class LevelCaptions : public ::testing::TestWithParam<sf::Vector2u> {};

TEST_P(LevelCaptions, ShowTheSequenceOfTheWaveOrTheBoss) {
    levelRig rig(levelSettings{}, GetParam());
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    const float sx = level.m_scale.x;
    const sf::Vector2f centre(0.5f * static_cast<float>(rig.window.getSize().x),
                              0.5f * static_cast<float>(rig.window.getSize().y));

    level.m_waveNumber = 2;
    level.showTutorial(rig.window, sf::seconds(5.f));
    const gui::button& tutorial = level.m_tutorialButton;
    EXPECT_EQ(std::string(tutorial.m_label.getString()),
              "The more quickly\nand accurately you\ndestroy each wave,\nthe higher your\nscore will be.");
    EXPECT_EQ(tutorial.m_characterSize, 32u);
    EXPECT_EQ(tutorial.m_scale, sf::Vector2f(sx, sx));
    EXPECT_EQ(tutorial.m_offset, sf::Vector2f(0.f, 4.f * sx));
    EXPECT_EQ(tutorial.m_position, centre);
    EXPECT_EQ(tutorial.m_scheme, 3);

    level.showBossIntro(rig.window, sf::seconds(9.f));
    EXPECT_EQ(std::string(level.m_bossButton.m_label.getString()), "Go!!!");
    EXPECT_EQ(level.m_bossButton.m_characterSize, 64u);
    EXPECT_EQ(level.m_bossButton.m_offset, sf::Vector2f(0.f, -4.f * sx));

    // In the boss phase the wave caption is left alone.
    level.m_waveNumber = 4;
    level.showTutorial(rig.window, sf::seconds(1.f));
    EXPECT_EQ(std::string(tutorial.m_label.getString()),
              "The more quickly\nand accurately you\ndestroy each wave,\nthe higher your\nscore will be.");
}

TEST_P(LevelCaptions, SpringOpenDuringTheFirstTwoSeconds) {
    levelRig rig(levelSettings{}, GetParam());
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    const float sx = level.m_scale.x;
    EXPECT_EQ(level.m_tutorialButton.m_scale, sf::Vector2f(0.f, 0.f));
    level.m_waveClock = sf::seconds(1.f) - kTimePerFrame;
    ASSERT_TRUE(rig.play(1));
    const gui::button& tutorial = level.m_tutorialButton;
    EXPECT_EQ(std::string(tutorial.m_label.getString()), "Time to destroy \nsome alien ships!");
    EXPECT_EQ(tutorial.m_characterSize, 32u);
    EXPECT_EQ(tutorial.m_offset, sf::Vector2f(0.f, 4.f * sx));
    const float grown = std::abs(easeElasticOut(1.f, 0.f, 1.45f * sx, 2.f));
    EXPECT_FLOAT_EQ(tutorial.m_scale.x, grown);
    EXPECT_FLOAT_EQ(tutorial.m_scale.y, grown);
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelCaptions, ::testing::Values(sf::Vector2u(800, 600), sf::Vector2u(1600, 1200)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

struct tallyCase {
    const char* name;
    int wave;
    float tallySeconds;
    int multiplier;
    int survival;
    int accuracy;
    std::vector<int> shown;  // 0 time, 1 survival, 2 accuracy
};

class LevelTally : public ::testing::TestWithParam<tallyCase> {};

TEST_P(LevelTally, ShowsTheBonusesEarnedForThreeSeconds) {
    const tallyCase& c = GetParam();
    levelRig rig;
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    level.m_waveNumber = c.wave;
    level.m_tallyClock = sf::seconds(c.tallySeconds);
    level.m_timeMultiplier = c.multiplier;
    level.m_survivalBonus = c.survival;
    level.m_accuracyBonus = c.accuracy;
    const sf::Text* texts[] = {&level.m_timeBonusText, &level.m_survivalBonusText, &level.m_accuracyBonusText};
    std::vector<const sf::Text*> expected;
    for (const int index : c.shown) expected.push_back(texts[index]);
    EXPECT_EQ(level.visibleTally(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bonuses, LevelTally,
    ::testing::Values(tallyCase{"AllThree", 2, 1.f, 3, 10000, 10000, {0, 1, 2}},
                      tallyCase{"SlowWaveHasNoTimeText", 3, 2.9f, 1, 3000, 1000, {1, 2}},
                      tallyCase{"TwoLivesLostHasNoSurvivalText", 4, 0.5f, 2, 0, 5000, {0, 2}},
                      tallyCase{"NoBonusNothing", 2, 0.f, 1, 0, 0, {}},
                      tallyCase{"FirstWaveNothing", 1, 1.f, 3, 10000, 10000, {}},
                      tallyCase{"AfterThreeSecondsNothing", 2, 3.f, 3, 10000, 10000, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelTally, SlidesInFromHomeAfterEachWaveEnd) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    levelScreen& level = *rig.level;
    ASSERT_TRUE(rig.play(200));  // the first three seconds are over: the texts wait at home
    const sf::Vector2f home(0.9f * 800.f, 0.25f * 600.f);
    EXPECT_EQ(level.m_timeBonusText.getPosition(), home);
    EXPECT_EQ(level.m_survivalBonusText.getPosition(), sf::Vector2f(0.9f * 800.f, 100.f));
    EXPECT_EQ(level.m_accuracyBonusText.getPosition(), sf::Vector2f(0.9f * 800.f, 50.f));

    rig.press(sf::Keyboard::Delete);
    ASSERT_TRUE(rig.play(1));  // the wave ends
    ASSERT_TRUE(rig.play(1));
    EXPECT_FLOAT_EQ(level.m_timeBonusText.getPosition().x, home.x - 4.f * easeExpo3Out(kTimePerFrame.asSeconds(), 0.f, 1.f, 3.f));
    EXPECT_EQ(std::string(level.m_timeBonusText.getString()), "Time Bonus X 3");
    EXPECT_EQ(std::string(level.m_survivalBonusText.getString()), "Survival Bonus + 10000");
    EXPECT_EQ(std::string(level.m_accuracyBonusText.getString()), "Accuracy Bonus + 0");
    EXPECT_EQ(level.m_survivalBonusText.getFillColor(), sf::Color(255, 255, 0, 200));
    EXPECT_EQ(level.m_timeBonusText.getCharacterSize(), 18u);
    ASSERT_TRUE(rig.play(180));
    EXPECT_EQ(level.m_timeBonusText.getPosition(), home);
}

TEST(LevelMusic, StartsWithTheFirstFrameAndPausesWithTheGame) {
    levelRig rig;
    writeSilence("sound/theme.ogg", 2.f);
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    EXPECT_EQ(level.m_music.getStatus(), sf::SoundSource::Stopped);
    level.render(rig.window);
    EXPECT_EQ(level.m_music.getStatus(), sf::SoundSource::Playing);
    level.m_pauseSign = 1;
    level.render(rig.window);
    EXPECT_EQ(level.m_music.getStatus(), sf::SoundSource::Paused);
    EXPECT_EQ(level.m_renderCount, 0);
    level.m_pauseSign = -1;
    level.render(rig.window);
    EXPECT_EQ(level.m_music.getStatus(), sf::SoundSource::Playing);
    level.m_music.stop();
}

}  // namespace
}  // namespace korvane::testing
