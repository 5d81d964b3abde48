// What the level shows: the HUD's places at two screen sizes, the pause overlay and its colour
// cycle, the time and score texts, the captions that introduce each wave and the boss, the
// bonus tally, and the music.

#include "effects/easing.hpp"
#include "level/levelRig.hpp"
#include "objects/objectFixtures.hpp"

#include <gtest/gtest.h>
#include <SFML/Audio/SoundSource.hpp>

#include <cmath>
#include <string>

namespace korvane::testing {
namespace {

// Where the HUD's parts land on one desktop, worked out by hand from its layout: the labels,
// bars and icons grow with the screen's stretch (1 at 800 x 600, 2.4 at 1920 x 1080), the
// bottom rows sit at fixed shares of the height, and the pause overlay is 400 x 200 scaled, in
// the middle of the 800 x 600 window the level draws into.
struct hudLayout {
    const char* name;
    sf::Vector2u desktop;
    // The screen's size over the design's 800 x 600, one factor per axis: 1920 / 800 = 2.4 and
    // 1080 / 600 = 1.8.
    sf::Vector2f scale;
    // Texts and bars take the horizontal factor on both axes, so at 1920 x 1080 letters grow by
    // 2.4 in height too and keep their proportions.
    float textScale;
    // Two rules meet in these places. Offsets from the left and the top grow with the horizontal
    // factor, 520 x 2.4 = 1248 and 10 x 2.4 = 24, while the bottom rows take a share of the
    // height: 0.95 x 1080 = 1026 for lives and time, 0.91 x 1080 = 982.8 for the boss.
    sf::Vector2f scoreLabel, livesLabel, timeText, lifeLabel, bossLabel;
    // The size before scaling, the same on both desktops. What shows is this times textScale, so
    // 100 x 5 becomes 240 x 12 at 1920 x 1080.
    sf::Vector2f lifeBarSize;
    // The ground lies at 0.9 of the height and the panel fills the rest down to the edge: 540 + 60
    // = 600 and 972 + 108 = 1080.
    float groundY, panelHeight, width;
    // Half of textScale: 0.5 on the design's screen and 0.5 x 2.4 = 1.2 on the larger one.
    float iconScale;
    float labelGap;  // between a label's last pixel and its bar or first icon
    // The panel follows both factors: 400 x 2.4 = 960 by 200 x 1.8 = 360. The corners' places
    // equal the centre (400, 300) less the panel's size over 2.1 for A and over 1.9 for B, such as
    // 400 - 400 / 2.1 = 209.52381 and 400 - 960 / 1.9 = -105.26316, so negative coordinates are
    // expected on the larger desktop.
    sf::Vector2f pausePanel, pauseCornerA, pauseCornerB;
};

// One desktop per block, its numbers in the order of hudLayout.
// clang-format off
const hudLayout kHudLayouts[] = {
    {"800x600", {800, 600}, {1.f, 1.f}, 1.f,
     {520.f, 10.f}, {10.f, 570.f}, {520.f, 570.f}, {10.f, 10.f}, {10.f, 546.f},
     {100.f, 5.f}, 540.f, 60.f, 800.f, 0.5f, 4.f,
     {400.f, 200.f}, {209.52381f, 204.76190f}, {189.47368f, 194.73684f}},
    {"1920x1080", {1920, 1080}, {2.4f, 1.8f}, 2.4f,
     {1248.f, 24.f}, {24.f, 1026.f}, {1248.f, 1026.f}, {24.f, 24.f}, {24.f, 982.8f},
     {100.f, 5.f}, 972.f, 108.f, 1920.f, 1.2f, 9.6f,
     {960.f, 360.f}, {-57.142857f, 128.57143f}, {-105.26316f, 110.52632f}},
};
// clang-format on

constexpr float kPlaces = 1e-3f;

// Compares within kPlaces on each axis, since the table holds rounded decimals that a float result
// need not match exactly. Both checks are non-fatal: a failure on x still reports y, and the test
// goes on to the next part.
void expectNear(sf::Vector2f actual, sf::Vector2f expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kPlaces) << what;
    EXPECT_NEAR(actual.y, expected.y, kPlaces) << what;
}

// A value starts where its label's text ends, on the label's line.
void expectJustAfter(sf::Vector2f actual, const sf::Text& label, sf::Vector2f labelPlace, const char* what) {
    // The width comes from the global bounds, which already include the label's scale, so
    // textScale is not applied again. The start is the expected place and not the label's own
    // position, so a misplaced label cannot carry its value along and pass.
    expectNear(actual, {labelPlace.x + label.getGlobalBounds().width, labelPlace.y}, what);
}

// A bar or the first icon starts a gap after the label's last drawn pixel (its colon).
void expectClearOf(sf::Vector2f actual, const sf::Text& label, float gap, const char* what) {
    // The bounds begin where the first glyph is drawn, which need not be the text's position, so
    // the right edge is left plus width. The height is taken from the position, because the top of
    // the bounds depends on the glyphs.
    const sf::FloatRect bounds = label.getGlobalBounds();
    expectNear(actual, {bounds.left + bounds.width + gap, label.getPosition().y}, what);
}

class LevelHud : public ::testing::TestWithParam<hudLayout> {};

TEST_P(LevelHud, LaysItselfOutByTheScreenSize) {
    const hudLayout& at = GetParam();
    levelRig rig(levelSettings{}, at.desktop);
    // No step or refresh follows, so the whole layout has to stand once start() returns.
    ASSERT_TRUE(rig.start());
    const levelHud& hud = rig.level->hud();
    const sf::Vector2f centre(400.f, 300.f);

    expectNear(rig.level->scale(), at.scale, "level scale");
    expectNear(hud.scoreLabel().getPosition(), at.scoreLabel, "score label");
    expectJustAfter(hud.scoreText().getPosition(), hud.scoreLabel(), at.scoreLabel, "score");
    expectNear(hud.livesLabel().getPosition(), at.livesLabel, "lives label");
    expectNear(hud.timeText().getPosition(), at.timeText, "time");
    expectNear(hud.lifeLabel().getPosition(), at.lifeLabel, "life label");
    expectNear(hud.bossLabel().getPosition(), at.bossLabel, "boss label");
    // Growth has to come from the scale alone: the character size stays 16 on both desktops, and a
    // larger one on top of the scale would enlarge the text twice.
    for (const sf::Text* label : {&hud.scoreLabel(), &hud.livesLabel(), &hud.lifeLabel(), &hud.bossLabel()}) {
        expectNear(label->getScale(), {at.textScale, at.textScale}, "label scale");
        EXPECT_EQ(label->getCharacterSize(), 16u);
        EXPECT_EQ(label->getFillColor(), sf::Color(255, 255, 255, 200));
    }
    EXPECT_EQ(hud.scoreText().getFillColor(), sf::Color(0, 200, 0, 200));

    expectClearOf(hud.lifeBar().getPosition(), hud.lifeLabel(), at.labelGap, "life bar");
    expectNear(hud.lifeBar().getSize(), at.lifeBarSize, "life bar size");
    expectNear(hud.lifeBar().getScale(), {at.textScale, at.textScale}, "life bar scale");
    EXPECT_EQ(hud.lifeBar().getFillColor(), sf::Color(0, 255, 0, 100));
    expectClearOf(hud.bossBar().getPosition(), hud.bossLabel(), at.labelGap, "boss bar");
    EXPECT_EQ(hud.bossBar().getFillColor(), sf::Color(200, 0, 0, 100));
    expectNear(hud.groundLine().getPosition(), {0.f, at.groundY}, "ground line");
    // The line spans the screen but stays one unit thick on both desktops.
    expectNear(hud.groundLine().getSize(), {at.width, 1.f}, "ground line size");
    expectNear(hud.panel().getPosition(), {0.f, at.groundY}, "panel");
    EXPECT_NEAR(hud.panel().getSize().y, at.panelHeight, kPlaces);

    // Three spare-life icons after "Lives: ", a ship's width apart.
    ASSERT_EQ(hud.lifeIcons().size(), 3u);
    // Global bounds carry the icon's scale, so the step between neighbours is the width as drawn.
    // The fatal size check above keeps the indexing below inside the list.
    const float iconWidth = hud.lifeIcon().getGlobalBounds().width;
    expectClearOf(hud.lifeIcons()[0].getPosition(), hud.livesLabel(), at.labelGap, "first life icon");
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = hud.lifeIcons()[0].getPosition().x + static_cast<float>(i) * iconWidth;
        expectNear(hud.lifeIcons()[i].getPosition(), {x, at.livesLabel.y}, "life icon");
        expectNear(hud.lifeIcons()[i].getScale(), {at.iconScale, at.iconScale}, "life icon scale");
    }

    expectNear(hud.pausePanel().getSize(), at.pausePanel, "pause panel size");
    // With its origin at half its size, the panel is centred by being placed at the centre; an
    // origin left at its corner would hang it down and to the right.
    expectNear(hud.pausePanel().getOrigin(), 0.5f * at.pausePanel, "pause panel origin");
    EXPECT_EQ(hud.pausePanel().getPosition(), centre);
    EXPECT_EQ(hud.pausedText().getPosition(), centre);
    EXPECT_EQ(hud.pausedText().getCharacterSize(), 128u);
    EXPECT_EQ(std::string(hud.pausedText().getString()), "-PAUSED-");
    EXPECT_EQ(hud.pauseCornerA().getPointCount(), 4u);
    // Points are in the shape's own coordinates, so this one equals the panel's full size, (400,
    // 200) on the design's screen; the shape's position is checked apart from it.
    expectNear(hud.pauseCornerA().getPoint(0), at.pausePanel, "lower right corner's first point");
    expectNear(hud.pauseCornerA().getPosition(), at.pauseCornerA, "lower right corner");
    EXPECT_EQ(hud.pauseCornerA().getFillColor(), sf::Color(0, 255, 255, 255));
    EXPECT_EQ(hud.pauseCornerB().getPointCount(), 7u);
    expectNear(hud.pauseCornerB().getPoint(6), {0.f, at.pausePanel.y}, "upper left corner's last point");
    expectNear(hud.pauseCornerB().getPosition(), at.pauseCornerB, "upper left corner");
    EXPECT_EQ(hud.pauseCornerB().getFillColor(), sf::Color(255, 0, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelHud, ::testing::ValuesIn(kHudLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// One ship icon per spare life, in a row after "Lives: ", so none means the ship in play is the
// last: a lost life takes the last icon, and with none shown the next loss ends the run.
class LevelLifeIcons : public ::testing::TestWithParam<int> {};

TEST_P(LevelLifeIcons, OneIconPerSpareLife) {
    const int spare = GetParam();
    levelRig rig;
    ASSERT_TRUE(rig.start());
    rig.skipIntros();
    levelScreen& level = *rig.level;
    // The icons must follow at once: no step or refresh comes between setting the lives and
    // counting them.
    level.setLives(spare);
    const levelHud& hud = level.hud();
    ASSERT_EQ(hud.lifeIcons().size(), static_cast<std::size_t>(spare));
    const float iconWidth = hud.lifeIcon().getGlobalBounds().width;
    // With a width of 0, icons stacked on one spot would satisfy the spacing check below.
    ASSERT_GT(iconWidth, 0.f);
    // With no spare life the body does not run, so the first icon is not asked for in an empty
    // list.
    for (std::size_t i = 0; i < hud.lifeIcons().size(); ++i) {
        const sf::Sprite& icon = hud.lifeIcons()[i];
        EXPECT_EQ(icon.getTexture(), hud.lifeIcon().getTexture()) << i;
        expectNear(icon.getPosition(), hud.lifeIcons()[0].getPosition() + sf::Vector2f(i * iconWidth, 0.f), "icon");
    }

    const bool goesOn = rig.press(sf::Keyboard::K);
    // The key's return value tells whether the level goes on. With 3 spare it does, leaving 2
    // lives and 2 icons; with 0 the run ends and the shared result becomes 3.
    EXPECT_EQ(goesOn, spare > 0);
    if (!goesOn) {
        EXPECT_EQ(levelScreen::result, 3);
        return;
    }
    EXPECT_EQ(level.score().lives(), spare - 1);
    EXPECT_EQ(hud.lifeIcons().size(), static_cast<std::size_t>(spare - 1));
}

INSTANTIATE_TEST_SUITE_P(SpareLives, LevelLifeIcons, ::testing::Values(0, 1, 2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Spare"; });

TEST(LevelPause, ColoursCycleEveryFourSeconds) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    // One second into the half cycle the sine fade stands at 74.
    level.setBlinkTime(sf::seconds(1.f) - kTimePerFrame);
    // The step adds back the frame taken off above, so the colours are read at exactly 1 s. The
    // fade gives 255 x (1 - cos 45°) = 74.7, cut to 74, and its counterpart is 255 - 74 = 181. The
    // level is not paused here: the cycle runs regardless.
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.hud().pausedText().getFillColor(), sf::Color(255, 181, 181, 255));
    EXPECT_EQ(level.hud().pausePanel().getFillColor(), sf::Color(0, 181, 74, 200));

    // Past the end of a two-second half, so the next step turns the sign round and starts the time
    // at zero again without carrying the remainder over.
    level.setBlinkTime(sf::seconds(2.01f));
    ASSERT_TRUE(rig.play(1));
    EXPECT_EQ(level.hud().blinkTimer().sign(), -1);
    EXPECT_EQ(level.hud().blinkTimer().time(), sf::Time::Zero);
    level.setBlinkTime(sf::seconds(1.f) - kTimePerFrame);
    ASSERT_TRUE(rig.play(1));
    // In the second half 74 and 181 change places, in the text's green and blue and between the
    // panel's green and blue. Two halves of two seconds make the four-second cycle.
    EXPECT_EQ(level.hud().pausedText().getFillColor(), sf::Color(255, 74, 74, 255));
    EXPECT_EQ(level.hud().pausePanel().getFillColor(), sf::Color(0, 74, 181, 200));
}

TEST(LevelTexts, TimeCountsWholeFightSecondsAndScoreIsPlain) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    // About 5 s of steps, all within the ten-second introduction, which must not count as fight
    // time.
    ASSERT_TRUE(rig.play(300));
    level.refreshHud();
    EXPECT_EQ(std::string(level.hud().timeText().getString()), "Time: 0");  // still the intro

    rig.skipIntros();
    // These steps add about 1.98 s. The text drops the fraction, so it reads 1 where rounding
    // would give 2.
    ASSERT_TRUE(rig.play(119));
    level.refreshHud();
    EXPECT_EQ(std::string(level.hud().timeText().getString()), "Time: 1");
    level.setPaused(true);
    // Counted, these 2 s would bring the time to about 3.98 s and the text to 3.
    ASSERT_TRUE(rig.play(120));
    level.refreshHud();
    EXPECT_EQ(std::string(level.hud().timeText().getString()), "Time: 1");

    // The two step counts are handed back as they were, so the score alone changes. Seven digits
    // would show up separators or a cut.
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
    // On screen, a hit point is two pixels long on a screen twice the design's size.
    const auto onScreen = [](const sf::RectangleShape& bar) {
        const sf::FloatRect bounds = bar.getGlobalBounds();
        return sf::Vector2f(bounds.width, bounds.height);
    };
    // The screen's factor is 2, so 30 hit points give 30 x 2 = 60 and the thickness 5 x 2 = 10;
    // the boss's 48 give 96.
    EXPECT_EQ(onScreen(level.hud().lifeBar()), sf::Vector2f(60.f, 10.f));
    EXPECT_EQ(onScreen(level.hud().bossBar()), sf::Vector2f(96.f, 10.f));
    // Health may fall below zero, but a bar must stop at zero length. Bounds have a positive width
    // even for a shape of negative size, so a bar of -10 would measure 20 here and fail.
    level.shipToSetUp().m_health = -10;
    level.bossToSetUp().m_health = -2;
    level.refreshHud();
    EXPECT_EQ(onScreen(level.hud().lifeBar()), sf::Vector2f(0.f, 10.f));
    EXPECT_EQ(onScreen(level.hud().bossBar()), sf::Vector2f(0.f, 10.f));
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
    // The time is passed in directly, so no clock has to be moved. At 5 s the opening spring is
    // over and the caption stands at its plain scale, 1 or 2 by desktop.
    level.showTutorial(rig.window, sf::seconds(5.f));
    // A reference, so the checks after the boss's introduction see the same caption as it then
    // stands.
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
    // The boss's caption is lifted by 4 design pixels where the wave's is lowered by 4: -8 against
    // +8 on the larger screen.
    EXPECT_EQ(level.captions().boss().m_offset, sf::Vector2f(0.f, -4.f * sx));

    // In the boss phase the wave caption is left alone.
    level.setWaveNumber(4);
    // The time differs from the first call's 5 s, and the text must still be the one that call
    // left.
    level.showTutorial(rig.window, sf::seconds(1.f));
    EXPECT_EQ(std::string(tutorial.m_label.getString()),
              "The more quickly\nand accurately you\ndestroy each wave,\nthe higher your\nscore will be.");
}

TEST_P(LevelCaptions, SpringOpenDuringTheFirstTwoSeconds) {
    levelRig rig(levelSettings{}, GetParam());
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    const float sx = level.scale().x;
    // Before the first step the caption has no size, so a frame drawn now shows none of it.
    EXPECT_EQ(level.captions().wave().m_scale, sf::Vector2f(0.f, 0.f));
    // One frame short of 1 s, so that the step below lands on it exactly. The boss's clock is
    // passed back unchanged.
    level.setIntroClocks(sf::seconds(1.f) - kTimePerFrame, level.clocks().boss());
    ASSERT_TRUE(rig.play(1));
    const gui::button& tutorial = level.captions().wave();
    EXPECT_EQ(std::string(tutorial.m_label.getString()), "Time to destroy \nsome alien ships!");
    EXPECT_EQ(tutorial.m_characterSize, 32u);
    EXPECT_EQ(tutorial.m_offset, sf::Vector2f(0.f, 4.f * sx));
    // The spring of the design size, grown with the screen.
    const float grown = sx * std::abs(easeElasticOut(1.f, 0.f, 1.45f, 2.f));
    // One value serves both axes. It is an absolute value, so a swing of the spring below zero
    // cannot mirror the caption.
    EXPECT_FLOAT_EQ(tutorial.m_scale.x, grown);
    EXPECT_FLOAT_EQ(tutorial.m_scale.y, grown);
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelCaptions, ::testing::Values(sf::Vector2u(800, 600), sf::Vector2u(1600, 1200)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

struct tallyCase {
    const char* name;
    int wave;
    float tallySeconds;
    // A multiplier of 1 changes nothing and so counts as no bonus; for the two sums below, that
    // value is 0.
    int multiplier;
    int survival;
    int accuracy;
    // Indices into the test's array of texts, in the order they are to be returned.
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
    const sf::Text* texts[] = {&level.tally().timeBonusText(), &level.tally().survivalBonusText(),
                               &level.tally().accuracyBonusText()};
    std::vector<const sf::Text*> expected;
    for (const int index : c.shown) expected.push_back(texts[index]);
    // Compares pointers, so the very same texts must come back in the same order; what they say is
    // not looked at here.
    EXPECT_EQ(level.tally().visible(level.waveNumber(), level.clocks().tally()), expected);
}

// The pairs around each limit matter: 2.9 s still shows texts and 3 s does not, and the bonuses
// that give three texts in wave 2 give none in wave 1, which has no wave before it.
INSTANTIATE_TEST_SUITE_P(Bonuses, LevelTally,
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
    // The key alone does not end the wave; this step does. The next one brings the tally clock to
    // one frame, the time used in the expected slide below.
    ASSERT_TRUE(rig.play(1));  // the wave ends
    ASSERT_TRUE(rig.play(1));
    EXPECT_FLOAT_EQ(level.tally().timeBonusText().getPosition().x,
                    home.x - 4.f * easeExpo3Out(kTimePerFrame.asSeconds(), 0.f, 1.f, 3.f));
    EXPECT_EQ(std::string(level.tally().timeBonusText().getString()), "Time Bonus X 3");
    EXPECT_EQ(std::string(level.tally().survivalBonusText().getString()), "Survival Bonus + 10000");
    // The text is written even for a bonus of 0; leaving it out of the picture is up to visible().
    EXPECT_EQ(std::string(level.tally().accuracyBonusText().getString()), "Accuracy Bonus + 0");
    EXPECT_EQ(level.tally().survivalBonusText().getFillColor(), sf::Color(255, 255, 0, 200));
    EXPECT_EQ(level.tally().timeBonusText().getCharacterSize(), 18u);
    // With the step above this makes 181 frames, about 3.017 s. The 180 frames alone would be
    // 2.99988 s, just short of the slide's end.
    ASSERT_TRUE(rig.play(180));
    EXPECT_EQ(level.tally().timeBonusText().getPosition(), home);
}

TEST(LevelMusic, StartsWithTheFirstFrameAndPausesWithTheGame) {
    levelRig rig;
    writeSilence("sound/theme.ogg", 2.f);
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    // Starting the level leaves the music stopped; the first render starts it.
    EXPECT_EQ(level.sounds().music().getStatus(), sf::SoundSource::Stopped);
    level.render(rig.window);
    EXPECT_EQ(level.sounds().music().getStatus(), sf::SoundSource::Playing);
    level.setPaused(true);
    level.render(rig.window);
    EXPECT_EQ(level.sounds().music().getStatus(), sf::SoundSource::Paused);
    // The counter reads 0 after the paused render, although a frame was drawn with the music
    // playing just before.
    EXPECT_EQ(level.sounds().framesSinceMusicStarted(), 0);
    level.setPaused(false);
    level.render(rig.window);
    EXPECT_EQ(level.sounds().music().getStatus(), sf::SoundSource::Playing);
}

}  // namespace
}  // namespace korvane::testing
