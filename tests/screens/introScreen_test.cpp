#include "screens/introScreen.hpp"

#include "base/platform.hpp"
#include "base/screenResults.hpp"
#include "screens/menuScreen.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <deque>

namespace korvane {
namespace {

using testing::lines;
using testing::scopedRunFolder;
using testing::testWindow;

// A clock that moves on by a fixed amount every time it is read, so a whole run takes only a
// few frames.
class racingClock final : public stepClock {
public:
    explicit racingClock(sf::Time stride) : m_stride(stride) {}
    sf::Time restart() override {
        ++restarts;
        m_elapsed = sf::Time::Zero;
        return sf::Time::Zero;
    }
    sf::Time getElapsedTime() const override { return m_elapsed += m_stride; }
    int restarts = 0;

private:
    sf::Time m_stride;
    mutable sf::Time m_elapsed;
};

class IntroScreen : public ::testing::Test {
protected:
    void SetUp() override {
        introScreen::result = 0;
        overrideDesktopMode(sf::VideoMode(800, 600));
    }
    void TearDown() override {
        overrideDesktopMode(std::nullopt);
        testWindow().setFramerateLimit(0);
    }

    // The logo on top in red, the second picture below in green.
    void writePicture() const {
        sf::Image picture;
        picture.create(800, 460, sf::Color::Red);
        for (unsigned y = 230; y < 460; ++y)
            for (unsigned x = 0; x < 800; ++x) picture.setPixel(x, y, sf::Color::Green);
        std::filesystem::create_directories(folder.path() / "img");
        ASSERT_TRUE(picture.saveToFile((folder.path() / "img/intro.png").string()));
    }

    // Runs steps with the sequence clock showing each step's own end time, as at 60 fps.
    void runSteps(int count) {
        for (int i = 0; i < count; ++i) {
            clock.advance(kTimePerFrame);
            ++steps;
            intro.step(testWindow(), kTimePerFrame);
        }
    }
    void runUntilStep(int target) { runSteps(target - steps); }

    sf::Color pixelAfterRender(unsigned x, unsigned y) {
        sf::RenderWindow& window = testWindow();
        intro.render(window);
        sf::Texture frame;
        frame.create(window.getSize().x, window.getSize().y);
        frame.update(window);
        return frame.copyToImage().getPixel(x, y);
    }

    scopedRunFolder folder;
    manualClock clock;
    introScreen intro;
    int steps = 0;
};

struct introDesktopCase {
    unsigned width, height;
    float startY, restY, scale;
};

class IntroSlide : public IntroScreen, public ::testing::WithParamInterface<introDesktopCase> {};

TEST_P(IntroSlide, LogoSlidesDownForOneSecondThenRests) {
    const introDesktopCase c = GetParam();
    overrideDesktopMode(sf::VideoMode(c.width, c.height));
    ASSERT_TRUE(intro.start(testWindow(), clock));
    EXPECT_EQ(intro.logo().getPosition().x, 400.f);
    EXPECT_NEAR(intro.logo().getPosition().y, c.startY, 1e-3f);
    EXPECT_EQ(intro.logo().getScale(), sf::Vector2f(c.scale, c.scale));
    const float travel = 65.f * c.height / 600.f;
    runSteps(1);
    // The first step moves almost the whole of 65 / 600 of the desktop's height.
    EXPECT_NEAR(intro.logo().getPosition().y - c.startY, 0.95f * travel, 0.05f * travel);
    runUntilStep(60);
    const float rest = intro.logo().getPosition().y;
    EXPECT_NEAR(rest, c.restY, 0.01f * c.height);
    runSteps(60);
    EXPECT_EQ(intro.logo().getPosition().y, rest);
}

INSTANTIATE_TEST_SUITE_P(Desktops, IntroSlide,
                         ::testing::Values(introDesktopCase{800, 600, -100.f, 290.f, 0.5f},
                                           introDesktopCase{1920, 1080, -240.f, 462.f, 1.2f}));

struct phaseCase {
    int step;
    int logoAlpha;
    int pictureTop;
    int overlayAlpha;
};

class IntroPhases : public IntroScreen, public ::testing::WithParamInterface<phaseCase> {};

// At 60 steps a second: the logo fades out with its alpha wrapping round (250 down to 2),
// switches to the second picture after 3 s, which fades in after 4 s (its alpha wrapping past
// 255 first), is held from 5 s, and the black overlay closes over it after 6 s.
TEST_P(IntroPhases, FollowTheSequenceClockAndTheStepTimers) {
    const phaseCase c = GetParam();
    ASSERT_TRUE(intro.start(testWindow(), clock));
    runUntilStep(c.step);
    EXPECT_EQ(intro.logo().getColor().a, c.logoAlpha);
    EXPECT_EQ(intro.logo().getTextureRect().top, c.pictureTop);
    EXPECT_EQ(intro.logo().getTextureRect().height, 230);
    EXPECT_EQ(intro.overlay().getFillColor().a, c.overlayAlpha);
}

INSTANTIATE_TEST_SUITE_P(Steps, IntroPhases,
                         ::testing::Values(phaseCase{60, 255, 0, 0},     // the slide is over, untouched
                                           phaseCase{61, 250, 0, 0},     // A = 1.01663 s
                                           phaseCase{120, 2, 0, 0},      // A = 1.99992 s
                                           phaseCase{170, 2, 0, 0},      // held
                                           phaseCase{181, 0, 230, 0},    // T just past 3 s
                                           phaseCase{240, 0, 230, 0},    // T just under 4 s
                                           phaseCase{241, 5, 230, 0},    // B = 1.01663 s: 261 wraps to 5
                                           phaseCase{300, 253, 230, 0},  // B = 1.99992 s: 509 wraps to 253
                                           phaseCase{301, 255, 230, 0},  // held opaque
                                           phaseCase{361, 255, 230, 0},  // C = one step: next to nothing
                                           phaseCase{420, 255, 230, 254}));

TEST_F(IntroScreen, PhasesGoByTheClockNotByTheNumberOfSteps) {
    ASSERT_TRUE(intro.start(testWindow(), clock));
    // A slow machine: far fewer steps than the clock says.
    clock.advance(sf::seconds(3.5f));
    intro.step(testWindow(), kTimePerFrame);
    EXPECT_EQ(intro.logo().getTextureRect().top, 0);  // the logo timer is still in its slide
    clock.advance(sf::seconds(2.f));                  // T = 5.5
    intro.step(testWindow(), kTimePerFrame);
    EXPECT_EQ(intro.logo().getColor().a, 255);
    clock.advance(sf::seconds(1.f));  // T = 6.5; the fade timer was held at zero until now
    intro.step(testWindow(), kTimePerFrame);
    EXPECT_EQ(intro.overlay().getFillColor().a, 0);
    EXPECT_TRUE(intro.beginFrame(testWindow()));
    clock.advance(sf::seconds(0.5f));
    EXPECT_FALSE(intro.beginFrame(testWindow()));  // 7 s: over
}

TEST_F(IntroScreen, ShowsTheLogoThenTheSecondPicture) {
    writePicture();
    ASSERT_TRUE(intro.start(testWindow(), clock));
    runUntilStep(60);
    const auto centreY = static_cast<unsigned>(intro.logo().getPosition().y);
    EXPECT_EQ(pixelAfterRender(400, centreY), sf::Color::Red);
    runUntilStep(350);
    EXPECT_EQ(pixelAfterRender(400, centreY), sf::Color::Green);
    EXPECT_EQ(pixelAfterRender(400, 590), sf::Color::Black);
}

TEST_F(IntroScreen, MissingPictureIsReportedAndLeavesTheScreenBlack) {
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(intro.start(testWindow(), clock));
    const std::vector<std::string> errors = lines(::testing::internal::GetCapturedStderr());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Could not load image."), errors.end());
    runUntilStep(60);
    const auto centreY = static_cast<unsigned>(intro.logo().getPosition().y);
    EXPECT_EQ(pixelAfterRender(400, centreY), sf::Color::Black);
}

TEST_F(IntroScreen, PlaysItsSevenSecondsOnceThenNeverAgain) {
    writePicture();
    racingClock sequence(sf::seconds(0.05f));
    intro.run(testWindow(), sequence);
    testWindow().setFramerateLimit(0);
    EXPECT_EQ(introScreen::result, 1);
    EXPECT_EQ(sequence.restarts, 1);
    EXPECT_GE(sequence.getElapsedTime(), sf::seconds(7.f));

    introScreen again;
    again.run(testWindow(), sequence);  // returns at once: the clock is not even started
    EXPECT_EQ(sequence.restarts, 1);
    EXPECT_EQ(introScreen::result, 1);
}

// The sequence reads no events, so a window closed while it plays is not lost: the menu after
// it hears of the close at once and quits instead of starting.
TEST_F(IntroScreen, AWindowClosedDuringTheSequenceQuitsTheGameAtTheMenu) {
    ASSERT_TRUE(intro.start(testWindow(), clock));
    std::deque<sf::Event> events{testing::windowClosed(), testing::keyPressed(sf::Keyboard::Return)};
    const eventSource fromList = [&events](sf::Event& event) {
        if (events.empty()) return false;
        event = events.front();
        events.pop_front();
        return true;
    };
    sf::Time accumulator;
    EXPECT_TRUE(pumpFrame(testWindow(), intro, clock, accumulator, fromList));  // it plays on
    EXPECT_TRUE(events.empty());

    menuScreen::result = kResultNotRun;
    menuScreen menu;
    ::testing::internal::CaptureStderr();  // the run folder has none of the menu's files
    ASSERT_TRUE(menu.start(testWindow()));
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(pumpFrame(testWindow(), menu, clock, accumulator, fromList)) << "the menu started";
    EXPECT_EQ(menu.finalResult(), kMenuQuit);
    menuScreen::result = kResultNotRun;
    testWindow().setKeyRepeatEnabled(true);
}

}  // namespace
}  // namespace korvane
