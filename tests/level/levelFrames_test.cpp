// What each drawn frame of the level shows across its transitions: a new formation, a wave's
// end, an explosion's start, a missing picture and the pause overlay never show a half-made
// picture for a frame.

#include "level/captions.hpp"
#include "level/levelRig.hpp"
#include "objects/explosion.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace korvane::testing {
namespace {

// The width of one frame of each enemy kind's sheet, and of one explosion frame.
constexpr std::array<int, 4> kEnemyFrameWidth{21, 23, 37, 45};
constexpr int kExplosionFrameWidth = 24;

// The faults a drawn frame must not show, each as a message; empty when the frame is clean.
std::string frameFault(const levelScreen& level) {
    if (level.formation().m_ready && level.waveNumber() <= 3) {
        for (const enemy& ship : level.formation().m_enemies) {
            if (ship.getTextureRect().width != kEnemyFrameWidth[static_cast<std::size_t>(ship.m_kind)])
                return "an enemy shows its whole sheet";
        }
    }
    if (level.explosion().playing() && level.explosion().sprite().getTextureRect().width != kExplosionFrameWidth)
        return "the explosion shows its whole strip";
    const int scheme = level.captions().wave().m_scheme;  // a placeholder caption draws nothing
    if (level.clocks().wave() < kIntroLength && level.waveNumber() <= 3 && scheme >= 0 && scheme <= 3) {
        const auto& row = kIntroCaptions[static_cast<std::size_t>(level.waveNumber() - 1)];
        const std::string shown = level.captions().wave().m_label.getString();
        const bool ofThisWave =
            std::find(row.begin(), row.end(), shown) != row.end() || shown == "Ready..." || shown == "Go!!!";
        if (!ofThisWave) return "the caption of another wave shows: " + shown;
    }
    return "";
}

TEST(LevelFrames, EveryTransitionDrawsOnlyFinishedPictures) {
    levelRig rig;
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    // The frame loop may draw before the first step.
    EXPECT_EQ(frameFault(level), "") << "before the first step";

    int frames = 0;
    int explosions = 0;
    auto playChecked = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            const bool exploding = level.explosion().playing();
            if (!rig.play(1)) return false;
            if (!exploding && level.explosion().playing()) ++explosions;
            ++frames;
            const std::string fault = frameFault(level);
            if (!fault.empty()) {
                ADD_FAILURE() << fault << " (wave " << level.waveNumber() << ", frame " << frames << ")";
                return false;
            }
        }
        return true;
    };

    ASSERT_TRUE(playChecked(30));
    rig.skipIntros();
    // A shot placed to land in the next step starts an explosion.
    const enemy& target = *std::next(level.formation().m_enemies.begin(), 10);
    const float shotMove = 400.f * kTimePerFrame.asSeconds();
    for (int landing = 0; landing < 2; ++landing) {
        level.shipToSetUp().m_shots.emplace_back(0, target.getPosition() + sf::Vector2f(10.f, 2.f * shotMove + 3.f),
                                                 1.f);
        ASSERT_TRUE(playChecked(1));
    }
    EXPECT_EQ(explosions, 1);
    ASSERT_TRUE(playChecked(30));

    // Waves 1 and 2 end and the next formation and caption come in; then the third makes way
    // for the boss.
    for (int wave = 1; wave <= 3; ++wave) {
        ASSERT_EQ(level.waveNumber(), wave);
        level.formationToSetUp().m_enemies.clear();
        ASSERT_TRUE(playChecked(1));
        ASSERT_EQ(level.waveNumber(), wave + 1);
        ASSERT_TRUE(playChecked(90));
        rig.skipIntros();
        ASSERT_TRUE(playChecked(2));
    }
}

// Draws `drawable` alone on black and counts the pixels that are not black.
int litPixels(const sf::Drawable& drawable) {
    static sf::RenderTexture canvas;
    if (canvas.getSize() != sf::Vector2u(800, 600)) {
        EXPECT_TRUE(canvas.create(800, 600));
    }
    canvas.clear(sf::Color::Black);
    canvas.draw(drawable);
    canvas.display();
    const sf::Image image = canvas.getTexture().copyToImage();
    int lit = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y) {
        for (unsigned x = 0; x < image.getSize().x; ++x) {
            if (image.getPixel(x, y) != sf::Color::Black) ++lit;
        }
    }
    return lit;
}

TEST(LevelFrames, ObjectsWhosePicturesAreMissingDrawNothing) {
    levelRig rig(levelSettings{}, {800, 600}, false);
    ASSERT_TRUE(rig.start());
    levelScreen& level = *rig.level;
    rig.skipIntros();
    ASSERT_TRUE(rig.play(40));  // the formation flaps and sways: every enemy has a frame rectangle
    level.shipToSetUp().m_shots.emplace_back(0, sf::Vector2f(400.f, 400.f), 1.f);
    level.explodeAt({300.f, 300.f});
    ASSERT_TRUE(rig.play(3));

    EXPECT_EQ(litPixels(level.formation()), 0) << "formation";
    EXPECT_EQ(litPixels(level.ship()), 0) << "ship and its shot";
    EXPECT_EQ(litPixels(level.explosion().sprite()), 0) << "explosion";
    for (int kind : {0, 6, 7, 8, 9, 10}) {
        ammo shot(kind, {200.f, 200.f}, 1.f);
        shot.update(kTimePerFrame);
        EXPECT_EQ(litPixels(shot), 0) << "shot of kind " << kind;
    }

    // The boss with its particles, cannon fire and missiles.
    level.setWaveNumber(4);
    ASSERT_TRUE(rig.play(1));
    rig.skipIntros();
    ASSERT_TRUE(rig.play(240));
    EXPECT_EQ(litPixels(level.boss().boss()), 0) << "boss";
}

TEST(LevelFrames, PausedCaptionIsCentredOnTheScreen) {
    for (const sf::Vector2u desktop : {sf::Vector2u(800, 600), sf::Vector2u(1920, 1080)}) {
        levelRig rig(levelSettings{}, desktop);
        ASSERT_TRUE(rig.start());
        const sf::FloatRect shown = rig.level->hud().pausedText().getGlobalBounds();
        const sf::Vector2f centre(rig.window.getSize());
        EXPECT_NEAR(shown.left + 0.5f * shown.width, 0.5f * centre.x, 0.5f) << desktop.x;
        EXPECT_NEAR(shown.top + 0.5f * shown.height, 0.5f * centre.y, 0.5f) << desktop.x;
    }
}

}  // namespace
}  // namespace korvane::testing
