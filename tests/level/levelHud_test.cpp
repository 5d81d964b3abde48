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

    EXPECT_EQ(level.scale(), sf::Vector2f(s, s));
    EXPECT_EQ(level.hud().scoreLabel().getPosition(), sf::Vector2f(0.65f * w, 10.f * s));
    EXPECT_EQ(level.hud().scoreText().getPosition(), rightOf(level.hud().scoreLabel()));
    EXPECT_EQ(level.hud().livesLabel().getPosition(), sf::Vector2f(10.f * s, 0.95f * h));
    EXPECT_EQ(level.hud().timeText().getPosition(), sf::Vector2f(0.65f * w, 0.95f * h));
    EXPECT_EQ(level.hud().lifeLabel().getPosition(), sf::Vector2f(10.f * s, 10.f * s));
    EXPECT_EQ(level.hud().bossLabel().getPosition(), sf::Vector2f(10.f * s, 0.91f * h));
    for (const sf::Text* label : {&level.hud().scoreLabel(), &level.hud().livesLabel(), &level.hud().lifeLabel(), &level.hud().bossLabel()}) {
        EXPECT_EQ(label->getScale(), sf::Vector2f(s, s));
        EXPECT_EQ(label->getCharacterSize(), 16u);
        EXPECT_EQ(label->getFillColor(), sf::Color(255, 255, 255, 200));
    }
    EXPECT_EQ(level.hud().scoreText().getFillColor(), sf::Color(0, 200, 0, 200));

    EXPECT_EQ(level.hud().lifeBar().getPosition(), rightOf(level.hud().lifeLabel()));
    EXPECT_EQ(level.hud().lifeBar().getSize(), sf::Vector2f(100.f * s, 5.f * s));
    EXPECT_EQ(level.hud().lifeBar().getScale(), sf::Vector2f(s, s));
    EXPECT_EQ(level.hud().lifeBar().getFillColor(), sf::Color(0, 255, 0, 100));
    EXPECT_EQ(level.hud().bossBar().getPosition(), rightOf(level.hud().bossLabel()));
    EXPECT_EQ(level.hud().bossBar().getFillColor(), sf::Color(200, 0, 0, 100));
    EXPECT_EQ(level.hud().groundLine().getPosition(), sf::Vector2f(0.f, 0.9f * h));
    EXPECT_EQ(level.hud().groundLine().getSize(), sf::Vector2f(w, 1.f));
    EXPECT_EQ(level.hud().panel().getPosition(), sf::Vector2f(0.f, 0.9f * h));
    EXPECT_FLOAT_EQ(level.hud().panel().getSize().y, h - 0.9f * h);

    // Two spare-life icons beside "Lives: ", a ship's width apart.
    ASSERT_EQ(level.hud().lifeIcons().size(), 2u);
    const float iconWidth = level.hud().lifeIcon().getGlobalBounds().width;
    const float labelWidth = level.hud().livesLabel().getGlobalBounds().width;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(level.hud().lifeIcons()[i].getPosition(),
                  sf::Vector2f(static_cast<float>(i + 1) * iconWidth + 0.5f * s * labelWidth, 0.95f * h));
        EXPECT_EQ(level.hud().lifeIcons()[i].getScale(), sf::Vector2f(0.5f * s, 0.5f * s));
    }

    const sf::Vector2f panel(400.f * s, 200.f * s);
    EXPECT_EQ(level.hud().pausePanel().getSize(), panel);
    EXPECT_EQ(level.hud().pausePanel().getOrigin(), 0.5f * panel);
    EXPECT_EQ(level.hud().pausePanel().getPosition(), centre);
    EXPECT_EQ(level.hud().pausedText().getPosition(), centre);
    EXPECT_EQ(level.hud().pausedText().getCharacterSize(), 128u);
    EXPECT_EQ(std::string(level.hud().pausedText().getString()), "-PAUSED-");
    EXPECT_EQ(level.hud().pauseCornerA().getPointCount(), 4u);
    EXPECT_EQ(level.hud().pauseCornerA().getPoint(0), panel);
    EXPECT_EQ(level.hud().pauseCornerA().getPosition(), centre - panel / 2.1f);
    EXPECT_EQ(level.hud().pauseCornerA().getFillColor(), sf::Color(0, 255, 255, 255));
    EXPECT_EQ(level.hud().pauseCornerB().getPointCount(), 7u);
    EXPECT_EQ(level.hud().pauseCornerB().getPoint(6), sf::Vector2f(0.f, panel.y));
    EXPECT_EQ(level.hud().pauseCornerB().getPosition(), centre - panel / 1.9f);
    EXPECT_EQ(level.hud().pauseCornerB().getFillColor(), sf::Color(255, 0, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelHud, ::testing::Values(sf::Vector2u(800, 600), sf::Vector2u(1600, 1200)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

TEST(LevelPause, ColoursCycleEveryFourSeconds) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    // One second into the half cycle the sine fade stands at 74.
    level.setBlinkTime(sf::seconds(1.f) - kTimePerFrame);
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.hud().pausedText().getFillColor(), sf::Color(255, 181, 181, 255));
    EXPECT_EQ(level.hud().pausePanel().getFillColor(), sf::Color(0, 181, 74, 200));

    level.setBlinkTime(sf::seconds(2.01f));
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.hud().blinkTimer().sign(), -1);
    EXPECT_EQ(level.hud().blinkTimer().time(), sf::Time::Zero);
    level.setBlinkTime(sf::seconds(1.f) - kTimePerFrame);
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.hud().pausedText().getFillColor(), sf::Color(255, 74, 74, 255));
    EXPECT_EQ(level.hud().pausePanel().getFillColor(), sf::Color(0, 74, 181, 200));
}

TEST(LevelTexts, TimeCountsWholeFightSecondsAndScoreIsPlain) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    ASSERT_TRUE(rig.play(300));
    level.refreshHud();
    EXPECT_EQ(std::string(level.hud().timeText().getString()), "Time: 0");  // still the intro

    rig.skipIntros();
    ASSERT_TRUE(rig.play(119));
    level.refreshHud();
    EXPECT_EQ(std::string(level.hud().timeText().getString()), "Time: 1");
    level.setPaused(true);
    ASSERT_TRUE(rig.play(120));
    level.refreshHud();
    EXPECT_EQ(std::string(level.hud().timeText().getString()), "Time: 1");

    level.setScore(1234567, level.score().hitSteps(), level.score().missSteps());
    level.refreshHud();
    EXPECT_EQ(std::string(level.hud().scoreText().getString()), "1234567");
}

TEST(LevelTexts, BarsFollowTheHealthButNeverRunBackwards) {
    levelRig rig(levelSettings{}, {1600, 1200});
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    level.shipToSetUp().m_health = 30;
    level.setWaveNumber(4);
    level.bossToSetUp().m_health = 48;
    level.refreshHud();
    EXPECT_EQ(level.hud().lifeBar().getSize(), sf::Vector2f(60.f, 10.f));
    EXPECT_EQ(level.hud().bossBar().getSize(), sf::Vector2f(96.f, 10.f));
    level.shipToSetUp().m_health = -10;
    level.bossToSetUp().m_health = -2;
    level.refreshHud();
    EXPECT_EQ(level.hud().lifeBar().getSize(), sf::Vector2f(0.f, 10.f));
    EXPECT_EQ(level.hud().bossBar().getSize(), sf::Vector2f(0.f, 10.f));
}

class LevelCaptions : public ::testing::TestWithParam<sf::Vector2u> {};

TEST_P(LevelCaptions, ShowTheSequenceOfTheWaveOrTheBoss) {
    levelRig rig(levelSettings{}, GetParam());
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    const float sx = level.scale().x;
    const sf::Vector2f centre(0.5f * static_cast<float>(rig.window.getSize().x),
                              0.5f * static_cast<float>(rig.window.getSize().y));

    level.setWaveNumber(2);
    level.showTutorial(rig.window, sf::seconds(5.f));
    const gui::button& tutorial = level.captions().wave();
    EXPECT_EQ(std::string(tutorial.m_label.getString()),
              "The more quickly\nand accurately you\ndestroy each wave,\nthe higher your\nscore will be.");
    EXPECT_EQ(tutorial.m_characterSize, 32u);
    EXPECT_EQ(tutorial.m_scale, sf::Vector2f(sx, sx));
    EXPECT_EQ(tutorial.m_offset, sf::Vector2f(0.f, 4.f * sx));
    EXPECT_EQ(tutorial.m_position, centre);
    EXPECT_EQ(tutorial.m_scheme, 3);

    level.showBossIntro(rig.window, sf::seconds(9.f));
    EXPECT_EQ(std::string(level.captions().boss().m_label.getString()), "Go!!!");
    EXPECT_EQ(level.captions().boss().m_characterSize, 64u);
    EXPECT_EQ(level.captions().boss().m_offset, sf::Vector2f(0.f, -4.f * sx));

    // In the boss phase the wave caption is left alone.
    level.setWaveNumber(4);
    level.showTutorial(rig.window, sf::seconds(1.f));
    EXPECT_EQ(std::string(tutorial.m_label.getString()),
              "The more quickly\nand accurately you\ndestroy each wave,\nthe higher your\nscore will be.");
}

TEST_P(LevelCaptions, SpringOpenDuringTheFirstTwoSeconds) {
    levelRig rig(levelSettings{}, GetParam());
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    const float sx = level.scale().x;
    EXPECT_EQ(level.captions().wave().m_scale, sf::Vector2f(0.f, 0.f));
    level.setIntroClocks(sf::seconds(1.f) - kTimePerFrame, level.clocks().boss());
    ASSERT_TRUE(rig.play(1));
    const gui::button& tutorial = level.captions().wave();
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
    level.setWaveNumber(c.wave);
    level.setTallyTime(sf::seconds(c.tallySeconds));
    level.setBonuses(c.multiplier, c.survival, c.accuracy);
    const sf::Text* texts[] = {&level.tally().timeBonusText(), &level.tally().survivalBonusText(), &level.tally().accuracyBonusText()};
    std::vector<const sf::Text*> expected;
    for (const int index : c.shown) expected.push_back(texts[index]);
    EXPECT_EQ(level.tally().visible(level.waveNumber(), level.clocks().tally()), expected);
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
    EXPECT_EQ(level.tally().timeBonusText().getPosition(), home);
    EXPECT_EQ(level.tally().survivalBonusText().getPosition(), sf::Vector2f(0.9f * 800.f, 100.f));
    EXPECT_EQ(level.tally().accuracyBonusText().getPosition(), sf::Vector2f(0.9f * 800.f, 50.f));

    rig.press(sf::Keyboard::Delete);
    ASSERT_TRUE(rig.play(1));  // the wave ends
    ASSERT_TRUE(rig.play(1));
    EXPECT_FLOAT_EQ(level.tally().timeBonusText().getPosition().x, home.x - 4.f * easeExpo3Out(kTimePerFrame.asSeconds(), 0.f, 1.f, 3.f));
    EXPECT_EQ(std::string(level.tally().timeBonusText().getString()), "Time Bonus X 3");
    EXPECT_EQ(std::string(level.tally().survivalBonusText().getString()), "Survival Bonus + 10000");
    EXPECT_EQ(std::string(level.tally().accuracyBonusText().getString()), "Accuracy Bonus + 0");
    EXPECT_EQ(level.tally().survivalBonusText().getFillColor(), sf::Color(255, 255, 0, 200));
    EXPECT_EQ(level.tally().timeBonusText().getCharacterSize(), 18u);
    ASSERT_TRUE(rig.play(180));
    EXPECT_EQ(level.tally().timeBonusText().getPosition(), home);
}

TEST(LevelMusic, StartsWithTheFirstFrameAndPausesWithTheGame) {
    levelRig rig;
    writeSilence("sound/theme.ogg", 2.f);
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    EXPECT_EQ(level.sounds().music().getStatus(), sf::SoundSource::Stopped);
    level.render(rig.window);
    EXPECT_EQ(level.sounds().music().getStatus(), sf::SoundSource::Playing);
    level.setPaused(true);
    level.render(rig.window);
    EXPECT_EQ(level.sounds().music().getStatus(), sf::SoundSource::Paused);
    EXPECT_EQ(level.sounds().framesSinceMusicStarted(), 0);
    level.setPaused(false);
    level.render(rig.window);
    EXPECT_EQ(level.sounds().music().getStatus(), sf::SoundSource::Playing);
}

}  // namespace
}  // namespace korvane::testing
