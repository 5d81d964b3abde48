// The generated pictures have the sizes and layouts the game's code relies on, and the boss's
// parts fit together the way the boss assembles them.

#include "assets/assetPaths.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using korvane::testing::picturePath;

sf::Image load(const std::string& name) {
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(picturePath(name))) << name;
    return image;
}

int opaquePixels(const sf::Image& image, unsigned left, unsigned top, unsigned width, unsigned height) {
    int count = 0;
    for (unsigned y = top; y < top + height; ++y)
        for (unsigned x = left; x < left + width; ++x) count += image.getPixel(x, y).a >= 128 ? 1 : 0;
    return count;
}

bool sameRegion(const sf::Image& image, unsigned firstLeft, unsigned secondLeft, unsigned width, unsigned height) {
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            if (image.getPixel(firstLeft + x, y) != image.getPixel(secondLeft + x, y)) return false;
    return true;
}

bool samePicture(const sf::Image& first, const sf::Image& second) {
    return first.getSize() == second.getSize() &&
           std::equal(first.getPixelsPtr(), first.getPixelsPtr() + first.getSize().x * first.getSize().y * 4,
                      second.getPixelsPtr());
}

struct exactSize {
    const char* file;
    unsigned width, height;
};

class pictureSize : public ::testing::TestWithParam<exactSize> {};

TEST_P(pictureSize, matchesTheLayoutTheGameUses) {
    const exactSize& expected = GetParam();
    const sf::Image image = load(expected.file);
    EXPECT_EQ(image.getSize().x, expected.width) << expected.file;
    EXPECT_EQ(image.getSize().y, expected.height) << expected.file;
}

INSTANTIATE_TEST_SUITE_P(pictures, pictureSize,
                         ::testing::Values(exactSize{"warrior.png", 46, 46}, exactSize{"hunter.png", 23, 23},
                                           exactSize{"guard.png", 24, 27}, exactSize{"Delsiriak.png", 63, 24},
                                           exactSize{"Agravu.png", 69, 23}, exactSize{"Gluorn.png", 111, 35},
                                           exactSize{"Rhiians.png", 315, 46}, exactSize{"shipexplode.png", 216, 25},
                                           exactSize{"intro.png", 800, 460}));

// Each frame of a flight cycle is drawn, and no two neighbouring frames are the same picture.
struct sheetLayout {
    const char* file;
    unsigned frameWidth, frameHeight, frames;
};

class flightSheet : public ::testing::TestWithParam<sheetLayout> {};

TEST_P(flightSheet, everyFrameIsAStepOfTheCycle) {
    const sheetLayout& sheet = GetParam();
    const sf::Image image = load(sheet.file);
    for (unsigned frame = 0; frame < sheet.frames; ++frame) {
        const int filled = opaquePixels(image, frame * sheet.frameWidth, 0, sheet.frameWidth, sheet.frameHeight);
        EXPECT_GT(filled, static_cast<int>(sheet.frameWidth * sheet.frameHeight) / 5)
            << sheet.file << " frame " << frame;
        const unsigned next = (frame + 1) % sheet.frames;
        EXPECT_FALSE(
            sameRegion(image, frame * sheet.frameWidth, next * sheet.frameWidth, sheet.frameWidth, sheet.frameHeight))
            << sheet.file << " frames " << frame << " and " << next << " are identical";
    }
}

INSTANTIATE_TEST_SUITE_P(enemies, flightSheet,
                         ::testing::Values(sheetLayout{"Delsiriak.png", 21, 24, 3},
                                           sheetLayout{"Agravu.png", 23, 23, 3}, sheetLayout{"Gluorn.png", 37, 35, 3},
                                           sheetLayout{"Rhiians.png", 45, 46, 7}));

TEST(explosionStrip, theBurstGrowsThenFades) {
    const sf::Image strip = load("shipexplode.png");
    int filled[9];
    for (unsigned frame = 0; frame < 9; ++frame) filled[frame] = opaquePixels(strip, frame * 24, 0, 24, 25);
    EXPECT_GT(filled[0], 0);
    EXPECT_GT(filled[4], 4 * filled[0]);
    EXPECT_LT(filled[8], filled[4] / 2);
}

// Projectiles are narrow and taller than wide, and each kind is its own picture.
TEST(projectiles, areNarrowAndEachKindIsDistinct) {
    const char* kinds[] = {"shot.png", "fireshot.png", "slimeshot.png", "spiralshot.png", "laser.png", "missile.png"};
    for (const char* kind : kinds) {
        const sf::Image image = load(kind);
        EXPECT_LE(image.getSize().x, 10u) << kind;
        EXPECT_GT(image.getSize().y, image.getSize().x) << kind;
        EXPECT_GT(opaquePixels(image, 0, 0, image.getSize().x, image.getSize().y), 0) << kind;
        for (const char* other : kinds) {
            if (other == kind) continue;
            const sf::Image second = load(other);
            EXPECT_FALSE(samePicture(image, second)) << kind << " and " << other << " are the same picture";
        }
    }
}

TEST(backgrounds, theStarTileCoversTheWindowAndTheTitleFitsAboveTheMenu) {
    const sf::Image star = load("star.png");
    EXPECT_GE(star.getSize().x, 800u);
    EXPECT_GE(star.getSize().y, 600u);
    // Drawn centred at y = 100 of 600 with the menu from y = 300: at most about 200 high.
    const sf::Image title = load("title.png");
    EXPECT_GE(title.getSize().x, 300u);
    EXPECT_LE(title.getSize().x, 700u);
    EXPECT_LE(title.getSize().y, 160u);
}

// The menu tints the title from white to yellow by multiplying: only a light picture shows it.
TEST(backgrounds, theTitleIsLightEnoughToTint) {
    const sf::Image title = load("title.png");
    double brightness = 0;
    int counted = 0;
    for (unsigned y = 0; y < title.getSize().y; ++y)
        for (unsigned x = 0; x < title.getSize().x; ++x) {
            const sf::Color pixel = title.getPixel(x, y);
            if (pixel.a < 128) continue;
            brightness += (pixel.r + pixel.g + pixel.b) / 3.0;
            ++counted;
        }
    ASSERT_GT(counted, 0);
    EXPECT_GT(brightness / counted, 150.0);
}

// Left and right parts are mirror images, so the assembled face is symmetric.
TEST(bossParts, leftAndRightPartsAreMirrorImages) {
    const char* pairs[][2] = {{"killerLeftEar.png", "killerRightEar.png"},
                              {"killerLeftEarring.png", "killerRightEarring.png"},
                              {"killerLeftMandible.png", "killerRightMandible.png"},
                              {"killerLeftTooth.png", "killerRightTooth.png"}};
    for (const auto& pair : pairs) {
        sf::Image left = load(pair[0]);
        const sf::Image right = load(pair[1]);
        ASSERT_EQ(left.getSize(), right.getSize()) << pair[0];
        left.flipHorizontally();
        EXPECT_TRUE(samePicture(left, right)) << pair[0] << " mirrored is not " << pair[1];
    }
}

// The face hangs at helmet x + helmet width / 9; it is centred when it is 7/9 of the helmet's
// width. The gun ears sit beside the face within the helmet's margin.
TEST(bossParts, theFaceHangsCentredUnderTheHelmet) {
    const sf::Image helmet = load("killerHelmet.png");
    const sf::Image face = load("killerFace.png");
    const sf::Image ear = load("killerLeftEar.png");
    const float helmetWidth = static_cast<float>(helmet.getSize().x);
    const float faceLeft = helmetWidth / 9;
    const float rightMargin = helmetWidth - faceLeft - static_cast<float>(face.getSize().x);
    EXPECT_NEAR(rightMargin, faceLeft, 1.f);
    EXPECT_LE(static_cast<float>(ear.getSize().x), helmetWidth / 9);
}

// The eyes are a 70 x 20 rectangle drawn under the face at (10 %, 20 %) of it: the face must
// let them show through there, and be solid around them.
TEST(bossParts, theEyesShowThroughTheFace) {
    const sf::Image face = load("killerFace.png");
    const float width = static_cast<float>(face.getSize().x), height = static_cast<float>(face.getSize().y);
    const auto left = static_cast<unsigned>(std::ceil(0.1f * width)),
               top = static_cast<unsigned>(std::ceil(0.2f * height));
    ASSERT_LE(left + 70, face.getSize().x);
    ASSERT_LE(top + 20, face.getSize().y);
    const int covered = opaquePixels(face, left, top, 70, 20);
    EXPECT_LT(covered, 70 * 20 * 3 / 4) << "the visor hides most of the eyes";
    EXPECT_GT(covered, 0);
    // Elsewhere the face is a solid mask.
    const int everywhere = opaquePixels(face, 0, 0, face.getSize().x, face.getSize().y);
    EXPECT_GT(everywhere - covered, static_cast<int>(width * height - 70 * 20) * 3 / 4);
}

}  // namespace
