#include "screens/infoScreen.hpp"

#include "screens/screenFixture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace korvane;
using namespace korvane::testing;

class InfoScreenTest : public screenTest {
protected:
    infoScreen& open() {
        m_screen.emplace();
        EXPECT_TRUE(m_screen->start(testWindow()));
        return *m_screen;
    }
    // n frames of one step each.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            m_screen->beginFrame(testWindow());
            m_screen->step(testWindow(), kTimePerFrame);
        }
    }
    bool press(sf::Keyboard::Key key) {
        const bool goesOn = m_screen->handleEvent(testWindow(), keyPressed(key));
        if (goesOn) m_screen->beginFrame(testWindow());
        return goesOn;
    }
    // Rotation difference folded into -180..180 degrees.
    static float turn(float from, float to) { return std::remainder(to - from, 360.f); }

    std::optional<infoScreen> m_screen;
};

TEST_F(InfoScreenTest, UpAndDownWalkTheTabsWithinTheEnds) {
    writeSound("sound/mousetab.wav");
    infoScreen& screen = open();
    struct keyCase {
        sf::Keyboard::Key key;
        std::size_t tab;
        bool sounds;
    };
    const keyCase cases[] = {{sf::Keyboard::Up, 0, false},  {sf::Keyboard::Down, 1, true},
                             {sf::Keyboard::Down, 2, true}, {sf::Keyboard::Down, 3, true},
                             {sf::Keyboard::Down, 3, false}, {sf::Keyboard::Up, 2, true},
                             {sf::Keyboard::Return, 2, false}};
    for (const keyCase& c : cases) {
        screen.m_tabSound.stop();
        EXPECT_TRUE(press(c.key));
        EXPECT_EQ(screen.m_selectedTab, c.tab);
        EXPECT_EQ(screen.m_tabSound.getStatus() == sf::Sound::Playing, c.sounds) << c.tab;
    }
}

TEST_F(InfoScreenTest, SelectedTabIsHighlightedAndShowsItsText) {
    infoScreen& screen = open();
    std::vector<std::string> bodies;
    for (std::size_t tab = 0; tab < infoScreen::kTabCount; ++tab) {
        if (tab > 0) press(sf::Keyboard::Down);
        frames(1);
        screen.beginFrame(testWindow());
        const sf::Color highlight = tab == 3 ? sf::Color(255, 100, 0, 255) : sf::Color(255, 255, 0, 255);
        for (std::size_t other = 0; other < infoScreen::kTabCount; ++other)
            EXPECT_EQ(screen.m_tabs[other].getFillColor() == highlight, other == tab) << tab << " " << other;
        const sf::Text& chosen = screen.m_tabs[tab];
        EXPECT_EQ(screen.m_spinner.getPosition(),
                  sf::Vector2f(chosen.getPosition().x, chosen.getPosition().y + chosen.getGlobalBounds().height));
        const std::string body = screen.m_body.getString();
        EXPECT_THAT(body, ::testing::HasSubstr("\n\n"));
        bodies.push_back(body);
    }
    EXPECT_THAT(bodies[2], ::testing::HasSubstr("https://www.sfml-dev.org"));
    EXPECT_THAT(bodies[3], ::testing::HasSubstr("https://fonts.google.com"));
    EXPECT_EQ(screen.m_tabs[0].getFillColor(), sf::Color(0, 100, 100, 255));
}

TEST_F(InfoScreenTest, BodyTextsFitThePanel) {
    infoScreen& screen = open();
    for (std::size_t tab = 0; tab < infoScreen::kTabCount; ++tab) {
        if (tab > 0) press(sf::Keyboard::Down);
        const sf::FloatRect text = screen.m_body.getGlobalBounds();
        // The panel's right edge is nearest at 800 / 1.3 and its bottom at 600 / 1.1.
        EXPECT_LT(text.left + text.width, 800.f / 1.3f) << tab;
        EXPECT_LT(text.top + text.height, 600.f / 1.1f) << tab;
    }
}

struct scaleCase {
    const char* name;
    unsigned desktopWidth, desktopHeight;
    float scale;
    float settledWobble;
};

class InfoScreenScaleTest : public InfoScreenTest, public ::testing::WithParamInterface<scaleCase> {};

TEST_P(InfoScreenScaleTest, TabsSlideInOverTheFirstSecond) {
    overrideDesktopMode(sf::VideoMode(GetParam().desktopWidth, GetParam().desktopHeight, 32));
    infoScreen& screen = open();
    const float s = GetParam().scale;
    EXPECT_FLOAT_EQ(screen.m_tabs[0].getPosition().x, -100.f * s);
    frames(60);
    EXPECT_NEAR(screen.m_tabs[0].getPosition().x, 15.06f * s, 0.01f * s);
    frames(30);
    for (const sf::Text& tab : screen.m_tabs) EXPECT_NEAR(tab.getPosition().x, 15.06f * s, 0.01f * s);
}

TEST_P(InfoScreenScaleTest, SpinnerSpinsInBurstsAndWobbleSettles) {
    overrideDesktopMode(sf::VideoMode(GetParam().desktopWidth, GetParam().desktopHeight, 32));
    infoScreen& screen = open();
    const float s = GetParam().scale;
    frames(1);  // a burst starts at about 30 · s degrees a step
    EXPECT_NEAR(screen.m_spinner.getRotation(), 30.f * s, 1.5f * s);

    frames(119);  // step 120: the wobble has settled
    EXPECT_NEAR(screen.m_spinner.getScale().x, GetParam().settledWobble, 0.01f);
    frames(2);  // step 122: the wobble timer restarts at zero
    EXPECT_EQ(screen.m_wobbleTimer, sf::Time::Zero);
    EXPECT_EQ(screen.m_spinner.getScale(), sf::Vector2f(0.f, 0.f));

    frames(118);  // step 240: the first burst has turned about 640.5 · s degrees
    const float at240 = screen.m_spinner.getRotation();
    EXPECT_NEAR(turn(0.f, at240), std::remainder(640.5f * s, 360.f), 1.f * s);
    frames(1);  // step 241: the spin timer passes 4 s and the spinner rests
    EXPECT_EQ(screen.m_spinTimer, sf::microseconds(241 * 16666));
    EXPECT_FLOAT_EQ(screen.m_spinner.getRotation(), at240);
    frames(1);  // step 242: a new burst
    EXPECT_EQ(screen.m_spinTimer, sf::Time::Zero);
    EXPECT_NEAR(turn(at240, screen.m_spinner.getRotation()), std::remainder(30.f * s, 360.f), 0.5f * s);
}

INSTANTIATE_TEST_SUITE_P(Desktops, InfoScreenScaleTest,
                         ::testing::Values(scaleCase{"Scale1", 800, 600, 1.f, 0.45f},
                                           scaleCase{"Scale2_4", 1920, 1080, 2.4f, 2.48f}),
                         [](const ::testing::TestParamInfo<scaleCase>& info) { return info.param.name; });

TEST_F(InfoScreenTest, StarTilesDriftDiagonally) {
    overrideDesktopMode(sf::VideoMode(1920, 1080, 32));
    sf::Image star;
    star.create(64, 64, sf::Color::White);
    m_folder.write("img/star.png", "");
    ASSERT_TRUE(star.saveToFile((m_folder.path() / "img/star.png").string()));
    infoScreen& screen = open();
    const sf::Vector2f before = screen.m_starTiles[0].getPosition();
    frames(1);
    const sf::Vector2f moved = screen.m_starTiles[0].getPosition() - before;
    EXPECT_NEAR(moved.x, -0.5f * 2.4f, 1e-4f);
    EXPECT_NEAR(moved.y, 0.5f * 1.8f, 1e-4f);
}

TEST_F(InfoScreenTest, EscapeOrClosingLeavesAtAnyTime) {
    for (const sf::Event& ending : {keyPressed(sf::Keyboard::Escape), windowClosed()}) {
        infoScreen& screen = open();
        frames(10);  // still sliding in
        EXPECT_EQ(infoScreen::result, 1);
        EXPECT_FALSE(screen.handleEvent(testWindow(), ending));
        EXPECT_EQ(infoScreen::result, 2);
        EXPECT_FALSE(screen.start(testWindow()));
    }
}

TEST_F(InfoScreenTest, MissingFilesAreReportedAndSettingsFallBack) {
    for (const char* folder : {"img", "sound"}) std::filesystem::remove_all(m_folder.path() / folder);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    infoScreen& screen = open();
    frames(2);
    screen.render(testWindow());
    const std::vector<std::string> out = lines(::testing::internal::GetCapturedStdout());
    const std::vector<std::string> err = lines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(out, (std::vector<std::string>{"15", "15", "1"}));
    for (const char* line : {"Could not load options data from options.xml", "Could not load transition.wav.",
                             "Could not load star.png", "Could not load spinner.png", "Could not load mousetab.wav"})
        EXPECT_THAT(err, ::testing::Contains(line));
    EXPECT_FLOAT_EQ(screen.m_tabSound.getVolume(), 15.f);
}

// The loaded values print signed, the working copies unsigned, as the menu prints them: a
// negative value shows wrapped round the second time.
TEST_F(InfoScreenTest, LoadedSettingsAreEchoedTwice) {
    writeSettings(40, -10, -2147483647 - 1);
    ::testing::internal::CaptureStdout();
    infoScreen& screen = open();
    EXPECT_EQ(lines(::testing::internal::GetCapturedStdout()),
              (std::vector<std::string>{"40", "-10", "-2147483648", "40", "4294967286", "2147483648"}));
    EXPECT_EQ(screen.m_transitionSound.getVolume(), 0.f);
}

}  // namespace
