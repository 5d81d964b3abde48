// The menu's demo, and any recording played back, on a screen of another size: the level lays
// out for the screen the run was recorded on, with its field and the bands beside it, and is
// drawn at the recorded window's size, shown whole, undistorted and centred in the game's
// window; its caption, tally and pause overlay lie in the recorded field, and the closing screen
// after it fits the same way. Read from the views and the objects, not from pixels.
#include "app/recordedScreen.hpp"

#include "app/replayRunner.hpp"
#include "base/platform.hpp"
#include "base/screenWindow.hpp"
#include "level/playField.hpp"
#include "screens/replayScreen.hpp"
#include "screens/screenFixture.hpp"
#include "screens/winScreen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace {

using namespace korvane;
using namespace korvane::testing;

// One window of each size for the whole program: a game window filling a screen of that size.
sf::RenderWindow& screenWindow(sf::Vector2u size) {
    static std::map<std::pair<unsigned, unsigned>, std::unique_ptr<sf::RenderWindow>> windows;
    std::unique_ptr<sf::RenderWindow>& window = windows[{size.x, size.y}];
    if (!window) {
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(size.x, size.y), "korvane demo", sf::Style::None);
        window->setVerticalSyncEnabled(false);
    }
    sf::Event ignored;
    while (window->pollEvent(ignored)) {
    }
    return *window;
}

// Where `view` shows its content in a window of `window` pixels, in those pixels.
sf::FloatRect shownAt(const sf::View& view, sf::Vector2u window) {
    const sf::FloatRect port = view.getViewport();
    const sf::Vector2f size(window);
    return {port.left * size.x, port.top * size.y, port.width * size.x, port.height * size.y};
}

// Content of `content`'s shape shown at `shown`: whole inside `area`, undistorted, as large as
// fits (across the whole of it one way) and centred (the same margin on either side).
void expectFitted(const sf::FloatRect& shown, sf::Vector2f content, const sf::FloatRect& area) {
    constexpr float kPixel = 1.f;
    EXPECT_NEAR(shown.width / shown.height, content.x / content.y, 2.f / shown.height) << "distorted";
    EXPECT_GE(shown.left, area.left - kPixel);
    EXPECT_GE(shown.top, area.top - kPixel);
    EXPECT_LE(shown.left + shown.width, area.left + area.width + kPixel);
    EXPECT_LE(shown.top + shown.height, area.top + area.height + kPixel);
    EXPECT_TRUE(std::fabs(shown.width - area.width) <= kPixel || std::fabs(shown.height - area.height) <= kPixel)
        << "smaller than fits: " << shown.width << "x" << shown.height << " in " << area.width << "x" << area.height;
    const float leftMargin = shown.left - area.left;
    const float rightMargin = area.left + area.width - (shown.left + shown.width);
    const float topMargin = shown.top - area.top;
    const float bottomMargin = area.top + area.height - (shown.top + shown.height);
    EXPECT_NEAR(leftMargin, rightMargin, kPixel) << "not centred across";
    EXPECT_NEAR(topMargin, bottomMargin, kPixel) << "not centred down";
}

struct fitCase {
    const char* name;
    sf::Vector2u screen;    // the player's, which the game's window fills
    sf::Vector2u recorded;  // the screen and window the run was recorded on
};
void PrintTo(const fitCase& c, std::ostream* out) { *out << c.name; }

class DemoOnEveryScreen : public screenTest, public ::testing::WithParamInterface<fitCase> {};

TEST_P(DemoOnEveryScreen, ShowsTheRecordedScreenWholeUndistortedAndCentred) {
    const fitCase& c = GetParam();
    overrideDesktopMode(sf::VideoMode(c.screen.x, c.screen.y, 32));
    sf::RenderWindow& window = screenWindow(c.screen);
    ASSERT_EQ(window.getSize(), c.screen);
    std::ostringstream err;
    std::optional<recording> demo = demoToPlay(1, err);
    ASSERT_TRUE(demo) << err.str();
    // A best run kept from another screen plays as the shipped one does.
    demo->screenWidth = demo->windowWidth = c.recorded.x;
    demo->screenHeight = demo->windowHeight = c.recorded.y;
    const sf::Vector2f recorded(c.recorded);
    const sf::FloatRect whole(0.f, 0.f, static_cast<float>(c.screen.x), static_cast<float>(c.screen.y));
    {
        const recordedScreen asRecorded(*demo);
        replayScreen viewer(window, *demo, "", replayScreen::viewing::demo);
        ASSERT_TRUE(viewer.start(window));
        const levelScreen& level = viewer.level();

        // The recorded screen, drawn at its own size, fitted into the window.
        const sf::View screenView = window.getView();
        EXPECT_EQ(screenView.getSize(), recorded);
        EXPECT_EQ(screenView.getCenter(), 0.5f * recorded);
        const sf::FloatRect screenShown = shownAt(screenView, c.screen);
        {
            SCOPED_TRACE("the screen");
            expectFitted(screenShown, recorded, whole);
        }

        // Its field as it was on the recorded screen, bands and all, in its place in the picture.
        const sf::FloatRect field = playField(c.recorded);
        EXPECT_EQ(level.field(), field);
        EXPECT_EQ(level.edges().bands().size(), field.width < recorded.x || field.height < recorded.y ? 2u : 0u);
        EXPECT_EQ(level.screenSize(), sf::Vector2f(field.width, field.height));
        const float toPixels = screenShown.width / recorded.x;
        const sf::FloatRect fieldArea(screenShown.left + field.left * toPixels, screenShown.top + field.top * toPixels,
                                      field.width * toPixels, field.height * toPixels);
        const sf::View fieldView = level.fieldView(window);
        EXPECT_EQ(fieldView.getSize(), sf::Vector2f(field.width, field.height));
        const sf::FloatRect fieldShown = shownAt(fieldView, c.screen);
        {
            SCOPED_TRACE("the field");
            expectFitted(fieldShown, {field.width, field.height}, fieldArea);
            EXPECT_NEAR(fieldShown.width, fieldArea.width, 1.f);
            EXPECT_NEAR(fieldShown.height, fieldArea.height, 1.f);
        }

        // The pause overlay and the tally are laid out in the field, the caption in its middle.
        const sf::Vector2f middle(0.5f * field.width, 0.5f * field.height);
        EXPECT_EQ(level.hud().pausePanel().getPosition(), middle);
        EXPECT_EQ(level.hud().pausedText().getPosition(), middle);
        EXPECT_FLOAT_EQ(level.tally().timeBonusText().getPosition().x, 0.9f * field.width);
        EXPECT_FLOAT_EQ(level.tally().timeBonusText().getPosition().y, 0.25f * field.height);
        const sf::FloatRect panel = level.hud().panel().getGlobalBounds();
        EXPECT_FLOAT_EQ(panel.left + panel.width, field.width);
        EXPECT_FLOAT_EQ(panel.top + panel.height, field.height);
        for (int frame = 0; frame < 120; ++frame) ASSERT_TRUE(viewer.beginFrame(window));
        viewer.render(window);
        EXPECT_TRUE(level.clocks().waveIntroShowing());
        EXPECT_FLOAT_EQ(level.captions().wave().m_position.x, middle.x);
        EXPECT_EQ(window.getView().getViewport(), screenView.getViewport());
        EXPECT_EQ(shownAt(level.fieldView(window), c.screen), fieldShown);
    }
    // The sizes in force before come back once the run is over.
    EXPECT_EQ(desktopMode().width, c.screen.x);
    EXPECT_EQ(desktopMode().height, c.screen.y);
    EXPECT_EQ(screensDrawnAt(), std::nullopt);
}

// The victory screen after a replay fits as the replay did.
TEST_P(DemoOnEveryScreen, TheClosingScreenAfterItFitsTheSameWay) {
    const fitCase& c = GetParam();
    overrideDesktopMode(sf::VideoMode(c.screen.x, c.screen.y, 32));
    sf::RenderWindow& window = screenWindow(c.screen);
    recording run;
    run.screenWidth = run.windowWidth = c.recorded.x;
    run.screenHeight = run.windowHeight = c.recorded.y;
    const recordedScreen asRecorded(run);
    winScreen victory;
    ASSERT_TRUE(victory.start(window));
    const sf::Vector2f recorded(c.recorded);
    EXPECT_EQ(window.getView().getSize(), recorded);
    expectFitted(shownAt(window.getView(), c.screen), recorded, {0.f, 0.f, float(c.screen.x), float(c.screen.y)});
    EXPECT_EQ(victory.m_caption.getPosition(), 0.5f * recorded);
}

INSTANTIATE_TEST_SUITE_P(Screens, DemoOnEveryScreen,
                         ::testing::Values(fitCase{"Demo800x600On800x600", {800, 600}, {800, 600}},
                                           fitCase{"Demo800x600On1920x1080", {1920, 1080}, {800, 600}},
                                           fitCase{"Demo800x600On2560x1080", {2560, 1080}, {800, 600}},
                                           fitCase{"Demo800x600On1080x1920", {1080, 1920}, {800, 600}},
                                           fitCase{"Demo800x600On3840x2160", {3840, 2160}, {800, 600}},
                                           fitCase{"Run2560x1080On1920x1080", {1920, 1080}, {2560, 1080}},
                                           fitCase{"Run1080x1920On2560x1080", {2560, 1080}, {1080, 1920}},
                                           fitCase{"Run1920x1080On800x600", {800, 600}, {1920, 1080}}),
                         [](const ::testing::TestParamInfo<fitCase>& info) { return info.param.name; });

}  // namespace
