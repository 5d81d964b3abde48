// Every screen, drawn at a fixed step in the game's own kind of window (4x antialiasing), must
// look the same as its reference picture in tests/pictures. The pictures were taken from the
// game before its drawing was made faster; a faster way of drawing must not change what the
// player sees.
//
// Two drawings of the same scene may differ only by antialiasing noise: where an edge crosses
// a pixel, a different but equivalent way of drawing (a batch instead of single shapes, a
// vertex buffer, another triangle split) can cover a different share of the pixel's four
// samples, so single edge pixels may move by up to a full step of coverage. Both checks below
// let that through and catch anything a player would notice:
//  - after a 3 x 3 box blur, no channel of any pixel differs by more than 40 (a lone edge
//    pixel that flips completely moves its neighbourhood by 255 / 9 = 28; a missing 2 x 2 star,
//    a shifted edge or a wrong colour moves it by far more);
//  - at most 0.5 % of the pixels differ by more than 16 in any channel (noise stays on edges).
//
// To take the reference pictures again (only when the picture is meant to change):
//   KORVANE_UPDATE_PICTURES=1 tests/korvane_tests --gtest_filter='ScreenPictures*'
// A picture that does not match is written next to the test program as NAME-actual.png.

#include "app/gameWindow.hpp"
#include "app/settings.hpp"
#include "base/frameLoop.hpp"
#include "base/platform.hpp"
#include "level/levelScreen.hpp"
#include "level/playField.hpp"
#include "screens/controlsScreen.hpp"
#include "screens/infoScreen.hpp"
#include "screens/introScreen.hpp"
#include "screens/loseScreen.hpp"
#include "screens/menuScreen.hpp"
#include "screens/optionsScreen.hpp"
#include "screens/winScreen.hpp"
#include "support/levelDriver.hpp"
#include "support/testWindow.hpp"
#include "thor/Math/Random.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::keyPressed;
using testing::scopedRunFolder;

// The game's window, as big as the desktop it pretends to run on. A window larger than the
// virtual display keeps its size, so 1920 x 1080 renders in full on an 800 x 600 display.
sf::RenderWindow& pictureWindow(sf::Vector2u size) {
    static std::map<std::pair<unsigned, unsigned>, std::unique_ptr<sf::RenderWindow>> windows;
    std::unique_ptr<sf::RenderWindow>& window = windows[{size.x, size.y}];
    if (!window) {
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(size.x, size.y), "korvane pictures", sf::Style::None,
                                                    gameContextSettings());
        window->setVerticalSyncEnabled(false);
    }
    sf::Event ignored;
    while (window->pollEvent(ignored)) {
    }
    return *window;
}

sf::Image grab(sf::RenderWindow& window) {
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

// Steps a screen as the frame loop does at 60 frames per second, then draws one frame.
sf::Image stepAndDraw(frameScreen& screen, sf::RenderWindow& window, int steps, manualClock* sequence = nullptr) {
    for (int i = 0; i < steps; ++i) {
        if (sequence) sequence->advance(kTimePerFrame);
        if (!screen.beginFrame(window)) break;
        if (!screen.step(window, kTimePerFrame)) break;
        if (!screen.endSteps(window)) break;
    }
    screen.render(window);
    const sf::Image picture = grab(window);
    window.display();
    return picture;
}

// What a scene needs to be drawn: a window of the desktop's size and a run folder with the
// game's assets and a settings file.
struct pictureScene {
    std::string name;
    std::function<sf::Image(sf::RenderWindow&)> draw;
};

using testing::levelDriver;

// Where the last scene drew buttons whose captions grow by their character size instead of a
// scale (the options rows' Up and Down): the font's hinting draws such a caption at 60 up to 7 %
// wider than twice the one at 30, more than the twice-as-big check's blur lets through. Their
// places and looks are held by the references at each size instead.
std::vector<sf::FloatRect> ownSizeCaptions;

// The level's own ten-second introduction of the first wave; after it the fight begins, and
// the formation's first shot (the only thing drawn from the C generator, which the level
// reseeds from the wall clock) comes a second later. Every level scene is taken before that.
constexpr int kWaveIntroSteps = 601;

const pictureScene kPictureScenes[] = {
    {"intro",
     [](sf::RenderWindow& window) {
         introScreen::result = 0;
         introScreen screen;
         manualClock sequence;
         screen.start(window, sequence);
         return stepAndDraw(screen, window, 270, &sequence);  // the second picture fading in
     }},
    {"menu",
     [](sf::RenderWindow& window) {
         menuScreen::result = 0;
         menuScreen screen;
         screen.start(window);
         return stepAndDraw(screen, window, 150);
     }},
    {"options",
     [](sf::RenderWindow& window) {
         optionsScreen::result = 0;
         optionsScreen screen;
         screen.start(window);
         const sf::Image picture = stepAndDraw(screen, window, 150);
         ownSizeCaptions.clear();
         for (const auto& row : screen.m_rows)
             for (const gui::button* control : {&row->m_up, &row->m_down})
                 ownSizeCaptions.push_back(control->m_box.getGlobalBounds());
         return picture;
     }},
    {"info",
     [](sf::RenderWindow& window) {
         infoScreen::result = 0;
         infoScreen screen;
         screen.start(window);
         return stepAndDraw(screen, window, 150);
     }},
    {"scores",
     [](sf::RenderWindow& window) {
         // The Scores tab's table, at its best run, which has its recording.
         std::ofstream("data/scores") << "korvane scores 1\n"
                                         "1 41230 4 2 63 2026-12-15T20:41:07Z best-1.rec\n"
                                         "1 8100 3 1 47 2026-12-14T18:02:55Z -\n"
                                         "1 700 2 0 9 2026-12-13T09:30:00Z -\n"
                                         "end\n";
         std::filesystem::create_directories("data/replays");
         std::ofstream("data/replays/best-1.rec") << "a recording\n";
         infoScreen::result = 0;
         infoScreen screen;
         screen.start(window);
         for (int tab = 0; tab < 4; ++tab) screen.handleEvent(window, keyPressed(sf::Keyboard::Down));
         screen.handleEvent(window, keyPressed(sf::Keyboard::Return));
         return stepAndDraw(screen, window, 150);
     }},
    {"controls",
     [](sf::RenderWindow& window) {
         // Fire given Left, which left swaps for Space: the note says so.
         controlsScreen::result = 0;
         controlsScreen screen(controlsScreen::from::options);
         screen.start(window);
         for (int row = 0; row < 4; ++row) screen.handleEvent(window, keyPressed(sf::Keyboard::Down));
         screen.handleEvent(window, keyPressed(sf::Keyboard::Return));
         screen.handleEvent(window, keyPressed(sf::Keyboard::Left));
         return stepAndDraw(screen, window, 150);
     }},
    {"wave",
     [](sf::RenderWindow& window) {
         levelScreen::result = 0;
         levelDriver driver(window);
         driver.play(window, 300);  // the caption over the flapping formation
         return stepAndDraw(driver.level, window, 0);
     }},
    {"wavefight",
     [](sf::RenderWindow& window) {
         levelScreen::result = 0;
         levelDriver driver(window);
         driver.play(window, kWaveIntroSteps);
         driver.level.handleEvent(window, keyPressed(sf::Keyboard::Left));
         driver.play(window, 30);
         return stepAndDraw(driver.level, window, 0);
     }},
    {"boss",
     [](sf::RenderWindow& window) {
         levelScreen::result = 0;
         levelDriver driver(window);
         driver.play(window, kWaveIntroSteps);
         driver.level.handleEvent(window, keyPressed(sf::Keyboard::B));
         driver.play(window, 150);  // slid in, its caption growing
         return stepAndDraw(driver.level, window, 0);
     }},
    {"pause",
     [](sf::RenderWindow& window) {
         levelScreen::result = 0;
         levelDriver driver(window);
         driver.play(window, kWaveIntroSteps);
         driver.level.handleEvent(window, keyPressed(sf::Keyboard::P));
         driver.play(window, 40);
         return stepAndDraw(driver.level, window, 0);
     }},
    {"victory",
     [](sf::RenderWindow& window) {
         winScreen screen;
         screen.start(window);
         return stepAndDraw(screen, window, 100);
     }},
    {"defeat",
     [](sf::RenderWindow& window) {
         loseScreen screen;
         screen.start(window);
         return stepAndDraw(screen, window, 100);
     }},
};

struct pictureDifference {
    double blurredWorst = 0;  // the largest channel difference after the blur
    double changedShare = 0;  // share of pixels with a channel difference over 16
    int worstChannel = 0;     // the largest channel difference of any pixel, before the blur
};

pictureDifference compare(const sf::Image& a, const sf::Image& b) {
    const sf::Vector2u size = a.getSize();
    const unsigned width = size.x;
    const unsigned height = size.y;
    const sf::Uint8* pa = a.getPixelsPtr();
    const sf::Uint8* pb = b.getPixelsPtr();
    // Signed per-channel differences, then a 3 x 3 box sum of them.
    std::vector<int> diff(static_cast<std::size_t>(width) * height * 3);
    std::size_t changed = 0;
    int worstPixel = 0;
    for (std::size_t p = 0; p < static_cast<std::size_t>(width) * height; ++p) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = static_cast<int>(pa[4 * p + c]) - static_cast<int>(pb[4 * p + c]);
            diff[3 * p + c] = d;
            worst = std::max(worst, std::abs(d));
        }
        if (worst > 16) ++changed;
        worstPixel = std::max(worstPixel, worst);
    }
    pictureDifference result;
    result.worstChannel = worstPixel;
    result.changedShare = static_cast<double>(changed) / (static_cast<double>(width) * height);
    for (unsigned y = 1; y + 1 < height; ++y) {
        for (unsigned x = 1; x + 1 < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) sum += diff[3 * ((y + dy) * width + (x + dx)) + c];
                result.blurredWorst = std::max(result.blurredWorst, std::abs(sum) / 9.0);
            }
        }
    }
    return result;
}

class ScreenPictures : public ::testing::TestWithParam<sf::Vector2u> {
protected:
    void SetUp() override {
        const sf::Vector2u size = GetParam();
        overrideDesktopMode(sf::VideoMode(size.x, size.y, 32));
        overridePointerPosition(sf::Vector2i(-50, -50));  // away from every button
        folder.write("data/.keep", "");
        ASSERT_TRUE(opstruct::saveOptions(opstruct{40, 40, 1}, kOptionsPath.c_str()));
        thor::setRandomSeed(7);  // where the big star comes back and in which colour
    }
    void TearDown() override {
        overrideDesktopMode(std::nullopt);
        overridePointerPosition(std::nullopt);
    }
    scopedRunFolder folder{true};
};

// The same set-up on a desktop twice the design's size.
class ScreenPictures1600 : public ScreenPictures {
protected:
    void SetUp() override {
        overrideDesktopMode(sf::VideoMode(1600, 1200, 32));
        overridePointerPosition(sf::Vector2i(-50, -50));
        folder.write("data/.keep", "");
        ASSERT_TRUE(opstruct::saveOptions(opstruct{40, 40, 1}, kOptionsPath.c_str()));
        thor::setRandomSeed(7);
    }
};

// The picture of `scene` at `size` against its reference in tests/pictures (or taken as it,
// with KORVANE_UPDATE_PICTURES).
void expectLooksAsItsReference(const sf::Image& picture, const std::string& scene, sf::Vector2u size) {
    const fs::path references = fs::path(KORVANE_SOURCE_DIR) / "tests/pictures";
    const std::string name = scene + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
    if (std::getenv("KORVANE_UPDATE_PICTURES") != nullptr) {
        fs::create_directories(references);
        ASSERT_TRUE(picture.saveToFile((references / name).string()));
        return;
    }
    sf::Image reference;
    ASSERT_TRUE(reference.loadFromFile((references / name).string())) << "no reference picture " << name;
    ASSERT_EQ(reference.getSize(), picture.getSize());
    const pictureDifference difference = compare(picture, reference);
    // How far from its reference each screen is, for whoever changes how one draws.
    std::printf("%s: worst channel %d, after the blur %.1f, pixels over 16: %.3f%%\n", name.c_str(),
                difference.worstChannel, difference.blurredWorst, 100.0 * difference.changedShare);
    EXPECT_LE(difference.blurredWorst, 40.0);
    EXPECT_LT(difference.changedShare, 0.005);
    if (difference.blurredWorst > 40.0 || difference.changedShare >= 0.005) {
        const fs::path actual =
            fs::path(KORVANE_GAME_DIR).parent_path() / (name.substr(0, name.size() - 4) + "-actual.png");
        picture.saveToFile(actual.string());
    }
}

TEST_P(ScreenPictures, EveryScreenLooksAsItsReference) {
    const sf::Vector2u size = GetParam();
    sf::RenderWindow& window = pictureWindow(size);
    ASSERT_EQ(window.getSize(), size);
    for (const pictureScene& scene : kPictureScenes) {
        SCOPED_TRACE(scene.name);
        expectLooksAsItsReference(scene.draw(window), scene.name, size);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenPictures, ::testing::Values(sf::Vector2u(800, 600), sf::Vector2u(1920, 1080)),
                         [](const ::testing::TestParamInfo<sf::Vector2u>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// Beyond 16:9 and in portrait the bands around the level's field are plainly no play: the wave
// fight looks as its reference, the line along the field's edge is drawn over the stars, and no
// pixel of a band is brighter than white under the band's cover, while the field beside it
// shows its stars at full light.
class FieldEdgePictures : public ScreenPictures {};

TEST_P(FieldEdgePictures, TheBandsAroundTheFieldAreNoPlay) {
    const sf::Vector2u size = GetParam();
    sf::RenderWindow& window = pictureWindow(size);
    ASSERT_EQ(window.getSize(), size);
    const auto wavefight = std::find_if(std::begin(kPictureScenes), std::end(kPictureScenes),
                                        [](const pictureScene& scene) { return scene.name == "wavefight"; });
    ASSERT_NE(wavefight, std::end(kPictureScenes));
    const sf::Image picture = wavefight->draw(window);
    expectLooksAsItsReference(picture, wavefight->name, size);

    const sf::FloatRect field = playField(size);
    const fieldEdges edges(field, sf::Vector2f(size));
    ASSERT_EQ(edges.lines().size(), 2u);
    const auto brightest = [&](const sf::FloatRect& area) {
        int most = 0;
        for (auto y = static_cast<unsigned>(area.top); y < static_cast<unsigned>(area.top + area.height); ++y) {
            for (auto x = static_cast<unsigned>(area.left); x < static_cast<unsigned>(area.left + area.width); ++x) {
                const sf::Color c = picture.getPixel(x, y);
                most = std::max({most, int(c.r), int(c.g), int(c.b)});
            }
        }
        return most;
    };
    const sf::Color line = fieldEdges::kEdgeLine;
    for (const sf::FloatRect& edge : edges.lines()) {
        for (const float share : {0.1f, 0.5f, 0.9f}) {
            const auto x = static_cast<unsigned>(edge.left + (edge.width > edge.height ? share * edge.width : 0.5f));
            const auto y = static_cast<unsigned>(edge.top + (edge.width > edge.height ? 0.5f : share * edge.height));
            const sf::Color c = picture.getPixel(x, y);
            EXPECT_EQ(sf::Color(c.r, c.g, c.b), sf::Color(line.r, line.g, line.b)) << x << "," << y;
        }
    }
    const int dimmedWhite = 255 * (255 - fieldEdges::kBandCover.a) / 255 + 1;
    for (const sf::FloatRect& band : edges.bands()) {
        EXPECT_LE(brightest(band), dimmedWhite);
    }
    // As wide a strip of the field's sky, away from the HUD and the formation.
    const sf::FloatRect sky(field.left, field.top + 0.5f * field.height, std::min(field.width, 300.f),
                            0.3f * field.height);
    EXPECT_GT(brightest(sky), 200);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FieldEdgePictures,
                         ::testing::Values(sf::Vector2u(2560, 1080), sf::Vector2u(1080, 1920)),
                         [](const ::testing::TestParamInfo<sf::Vector2u>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// Each pixel of the half-size picture: the mean of a 2 x 2 block.
sf::Image halved(const sf::Image& picture) {
    const sf::Vector2u size(picture.getSize().x / 2, picture.getSize().y / 2);
    sf::Image half;
    half.create(size.x, size.y);
    for (unsigned y = 0; y < size.y; ++y) {
        for (unsigned x = 0; x < size.x; ++x) {
            int sum[3] = {0, 0, 0};
            for (unsigned dy = 0; dy < 2; ++dy) {
                for (unsigned dx = 0; dx < 2; ++dx) {
                    const sf::Color c = picture.getPixel(2 * x + dx, 2 * y + dy);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                }
            }
            half.setPixel(x, y, sf::Color(sum[0] / 4, sum[1] / 4, sum[2] / 4));
        }
    }
    return half;
}

// The largest difference of any channel after a 7 x 7 box blur of the signed differences.
double widelyBlurredWorst(const sf::Image& a, const sf::Image& b) {
    constexpr int kReach = 3;
    const int width = static_cast<int>(a.getSize().x);
    const int height = static_cast<int>(a.getSize().y);
    const sf::Uint8* pa = a.getPixelsPtr();
    const sf::Uint8* pb = b.getPixelsPtr();
    double worst = 0;
    for (int c = 0; c < 3; ++c) {
        // A summed-area table of the signed differences of one channel.
        std::vector<long> sums(static_cast<std::size_t>(width + 1) * (height + 1), 0);
        const auto at = [&](int x, int y) -> long& { return sums[static_cast<std::size_t>(y) * (width + 1) + x]; };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t p = 4 * (static_cast<std::size_t>(y) * width + x) + c;
                at(x + 1, y + 1) =
                    static_cast<int>(pa[p]) - static_cast<int>(pb[p]) + at(x, y + 1) + at(x + 1, y) - at(x, y);
            }
        }
        for (int y = kReach; y + kReach < height; ++y) {
            for (int x = kReach; x + kReach < width; ++x) {
                const long box = at(x + kReach + 1, y + kReach + 1) - at(x - kReach, y + kReach + 1) -
                                 at(x + kReach + 1, y - kReach) + at(x - kReach, y - kReach);
                worst = std::max(worst, std::abs(static_cast<double>(box)) / 49.0);
            }
        }
    }
    return worst;
}

// A screen twice the design's size in both directions is the design drawn at twice the size:
// halved, each screen matches its 800 x 600 picture. A size scaled twice (four times as big)
// or not at all (half as big) moves whole texts, bars and pictures. The stars of the bigger
// sky land within a pixel of their places and the glyphs are drawn at another size, so the
// check is made after a wide blur: a star that moves by a pixel shifts its neighbourhood by at
// most 4 x 255 / 49 = 21 (three close together by 63), a misplaced text or picture by far more
// (a menu whose items slid twice as far: 254).
TEST_F(ScreenPictures1600, EveryScreenIsItsDesignPictureTwiceAsBig) {
    const fs::path references = fs::path(KORVANE_SOURCE_DIR) / "tests/pictures";
    sf::RenderWindow& window = pictureWindow({1600, 1200});
    ASSERT_EQ(window.getSize(), sf::Vector2u(1600, 1200));
    for (const pictureScene& scene : kPictureScenes) {
        SCOPED_TRACE(scene.name);
        ownSizeCaptions.clear();
        sf::Image picture = halved(scene.draw(window));
        sf::Image reference;
        ASSERT_TRUE(reference.loadFromFile((references / (scene.name + "-800x600.png")).string()));
        // Those captions' boxes, and a blur's reach around them, painted out of both pictures.
        for (const sf::FloatRect& box : ownSizeCaptions) {
            const auto from = [](float at) { return static_cast<unsigned>(std::max(0.f, at / 2.f - 4.f)); };
            for (unsigned y = from(box.top); y < std::min(600u, from(box.top + box.height) + 8u); ++y) {
                for (unsigned x = from(box.left); x < std::min(800u, from(box.left + box.width) + 8u); ++x) {
                    picture.setPixel(x, y, sf::Color::Black);
                    reference.setPixel(x, y, sf::Color::Black);
                }
            }
        }
        const double worst = widelyBlurredWorst(picture, reference);
        std::printf("%s at 1600x1200, halved: after the blur %.1f\n", scene.name.c_str(), worst);
        EXPECT_LE(worst, 64.0);
        if (worst > 64.0) {
            const fs::path actual = fs::path(KORVANE_GAME_DIR).parent_path() / (scene.name + "-1600x1200-halved.png");
            picture.saveToFile(actual.string());
        }
    }
}

// A window the player made an odd size under a running screen shows the whole screen, drawn at
// its own size, undistorted and centred between black bands; the reference was taken so.
TEST_F(ScreenPictures1600, AResizedWindowShowsTheWholeScreenLetterboxed) {
    overrideDesktopMode(sf::VideoMode(800, 600, 32));
    const fs::path references = fs::path(KORVANE_SOURCE_DIR) / "tests/pictures";
    const std::string name = "menu-letterboxed-700x411.png";
    sf::RenderWindow window(sf::VideoMode(800, 600), "korvane pictures", sf::Style::None, gameContextSettings());
    window.setVerticalSyncEnabled(false);
    menuScreen::result = 0;
    menuScreen screen;
    ASSERT_TRUE(screen.start(window));
    window.setFramerateLimit(0);

    // The loop hears of the new size as the window tells it.
    window.setSize({700, 411});
    sf::Event resized{};
    resized.type = sf::Event::Resized;
    resized.size = {700, 411};
    bool told = false;
    manualClock clock;
    sf::Time accumulator;
    ASSERT_TRUE(pumpFrame(window, screen, clock, accumulator, [&](sf::Event& event) {
        if (told) return false;
        event = resized;
        return told = true;
    }));
    ASSERT_EQ(window.getSize(), sf::Vector2u(700, 411));
    const sf::Image picture = stepAndDraw(screen, window, 150);

    // 800x600 shown 411 high is 548 wide: bands of 76 pixels on either side, black.
    for (const unsigned x : {0u, 75u, 625u, 699u})
        for (const unsigned y : {0u, 205u, 410u}) EXPECT_EQ(picture.getPixel(x, y), sf::Color::Black) << x << "," << y;
    if (std::getenv("KORVANE_UPDATE_PICTURES")) {
        ASSERT_TRUE(picture.saveToFile((references / name).string()));
        return;
    }
    sf::Image reference;
    ASSERT_TRUE(reference.loadFromFile((references / name).string())) << "no reference picture " << name;
    const pictureDifference difference = compare(picture, reference);
    std::printf("%s: after the blur %.1f, pixels over 16: %.3f%%\n", name.c_str(), difference.blurredWorst,
                100.0 * difference.changedShare);
    EXPECT_LE(difference.blurredWorst, 40.0);
    EXPECT_LT(difference.changedShare, 0.005);
    if (difference.blurredWorst > 40.0 || difference.changedShare >= 0.005)
        picture.saveToFile((fs::path(KORVANE_GAME_DIR).parent_path() / "menu-letterboxed-actual.png").string());
}

// Not a check: with KORVANE_SCREEN_SHOTS naming a folder, writes the menu, a wave with its HUD,
// the boss and the options screen at a 4:3, a 16:9, two ultrawide 21:9 and a portrait 9:16
// desktop, for the README's pictures of how the screens fit each shape.
TEST(ScreenShots, EveryShapeForTheReadme) {
    const char* folderName = std::getenv("KORVANE_SCREEN_SHOTS");
    if (!folderName) GTEST_SKIP() << "KORVANE_SCREEN_SHOTS names no folder";
    const fs::path folder = fs::absolute(folderName);
    fs::create_directories(folder);
    const sf::Vector2u shapes[] = {{1024, 768}, {1920, 1080}, {2560, 1080}, {3440, 1440}, {1080, 1920}};
    for (const sf::Vector2u size : shapes) {
        overrideDesktopMode(sf::VideoMode(size.x, size.y, 32));
        overridePointerPosition(sf::Vector2i(-50, -50));
        scopedRunFolder run{true};
        run.write("data/.keep", "");
        ASSERT_TRUE(opstruct::saveOptions(opstruct{40, 40, 1}, kOptionsPath.c_str()));
        thor::setRandomSeed(7);
        sf::RenderWindow& window = pictureWindow(size);
        for (const pictureScene& scene : kPictureScenes) {
            if (scene.name != "menu" && scene.name != "wave" && scene.name != "boss" && scene.name != "options")
                continue;
            const std::string name = scene.name + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
            EXPECT_TRUE(scene.draw(window).saveToFile((folder / name).string()));
        }
    }
    overrideDesktopMode(std::nullopt);
    overridePointerPosition(std::nullopt);
}

// Not a check: with KORVANE_SCREEN_SHOTS naming a folder, writes loop 2's HUD and tally and
// loop 3's shots left by destroyed enemies, at 800 x 600 and 1920 x 1080, for the README.
TEST(ScreenShots, LoopsForTheReadme) {
    const char* folderName = std::getenv("KORVANE_SCREEN_SHOTS");
    if (!folderName) GTEST_SKIP() << "KORVANE_SCREEN_SHOTS names no folder";
    const fs::path folder = fs::absolute(folderName);
    fs::create_directories(folder);
    for (const sf::Vector2u size : {sf::Vector2u(800, 600), sf::Vector2u(1920, 1080), sf::Vector2u(1080, 1920)}) {
        overrideDesktopMode(sf::VideoMode(size.x, size.y, 32));
        overridePointerPosition(sf::Vector2i(-50, -50));
        scopedRunFolder run{true};
        run.write("data/.keep", "");
        ASSERT_TRUE(opstruct::saveOptions(opstruct{40, 40, 1}, kOptionsPath.c_str()));
        thor::setRandomSeed(7);
        sf::RenderWindow& window = pictureWindow(size);
        const std::string at = "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        {
            // Loop 2's second wave, its first wave's tally sliding in.
            levelDriver driver(window, [](levelScreen& level) { level.startAt(2, 1, 2); });
            levelScreen& level = driver.level;
            level.setIntroClocks(sf::seconds(10.5f), sf::seconds(10.5f));
            level.setScore(2413860, 120, 30);
            level.setBonuses(3, 2000, 10000);
            level.setTallyTime(sf::Time::Zero);
            EXPECT_TRUE(stepAndDraw(level, window, 25).saveToFile((folder / ("loop2-hud" + at)).string()));
        }
        {
            // Loop 3: the ship fires from the left at a few enemies, which leave their shots
            // falling towards where it was.
            levelDriver driver(window, [](levelScreen& level) { level.startAt(1, 1, 3); });
            levelScreen& level = driver.level;
            level.setIntroClocks(sf::seconds(10.5f), sf::seconds(10.5f));
            level.setScore(31822140, 700, 90);
            const sf::Vector2f field = level.screenSize();
            level.shipToSetUp().setPosition(0.2f * field.x, level.ship().getPosition().y);
            const float rise = 2.f * 400.f * level.scale().y * kTimePerFrame.asSeconds();
            for (const std::size_t index : {17u, 14u, 26u, 22u, 11u, 20u}) {
                for (int landing = 0; landing < 2; ++landing) {
                    const enemy& target =
                        *std::next(level.formation().m_enemies.begin(), static_cast<std::ptrdiff_t>(index));
                    const sf::FloatRect box = target.getGlobalBounds();
                    level.shipToSetUp().m_shots.emplace_back(
                        0, sf::Vector2f(box.left + 0.5f * box.width, box.top + 0.5f * box.height + rise),
                        level.scale().y);
                    driver.play(window, 1);
                }
                driver.play(window, 5);
            }
            EXPECT_TRUE(stepAndDraw(level, window, 4).saveToFile((folder / ("loop3-shots" + at)).string()));
            level.setPaused(true);
            EXPECT_TRUE(stepAndDraw(level, window, 30).saveToFile((folder / ("loop3-pause" + at)).string()));
        }
        {
            // The Practice tab, in its list at "Loop 2".
            infoScreen::result = 0;
            infoScreen screen;
            screen.start(window);
            for (std::size_t tab = 0; tab < infoScreen::kPracticeTab; ++tab)
                screen.handleEvent(window, keyPressed(sf::Keyboard::Down));
            screen.handleEvent(window, keyPressed(sf::Keyboard::Return));
            for (int place = 0; place < 4; ++place) screen.handleEvent(window, keyPressed(sf::Keyboard::Down));
            EXPECT_TRUE(stepAndDraw(screen, window, 150).saveToFile((folder / ("practice-loops" + at)).string()));
        }
        {
            runEnding ending;
            ending.run.score = 285112340;
            ending.run.loop = 3;
            ending.place = 1;
            winScreen screen(ending);
            screen.start(window);
            EXPECT_TRUE(stepAndDraw(screen, window, 100).saveToFile((folder / ("loops-victory" + at)).string()));
        }
    }
    overrideDesktopMode(std::nullopt);
    overridePointerPosition(std::nullopt);
}

}  // namespace
}  // namespace korvane
