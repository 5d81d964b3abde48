/*
 * Runs one set of checks against both screens that can close a game, through their shared base
 * type. A closingCase holds what differs between the two, and the fixture's open() builds the
 * screen from the current case, checks that it starts and hands it to the test. From there a test
 * feeds it events or steps it frame by frame, then reads its texts, sounds, colours, result and
 * reported state. The result goes from 0 before start to 1 while the screen runs and 2 once it has
 * ended, so a screen serves for one run only.
 */
#include "screens/loseScreen.hpp"
#include "screens/winScreen.hpp"

#include "screens/screenFixture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace korvane;
using namespace korvane::testing;

struct closingCase {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores. word() compares it with "Victory"; with any other name the screen is expected
    // to report "defeat".
    const char* name;
    // Returns the base type, so the tests never depend on which screen they hold. The argument is
    // empty when the screen is reached without a run.
    std::function<std::unique_ptr<closingScreen>(std::optional<runEnding>)> make;
    std::string caption;
    unsigned characterSize;
    std::vector<std::string> soundFiles;
    std::vector<std::string> soundFailures;
    // One volume for each sound, in the order of the screen's m_sounds. Its length also sets how
    // many sounds are checked, so a new sound needs an entry here as well as in soundFiles.
    std::vector<float> volumesAt80;  // effects volume 80; what reaches the audio library
};

const closingCase kVictory{"Victory",
                           [](std::optional<runEnding> ending) { return std::make_unique<winScreen>(ending); },
                           "A Winner is You!!!",
                           96,
                           {"sound/winner.wav", "sound/noooo.wav"},
                           {"Could not load winner.wav.", "Could not load noooo.wav."},
                           {80.f, 100.f}};
const closingCase kDefeat{"Defeat",
                          [](std::optional<runEnding> ending) { return std::make_unique<loseScreen>(ending); },
                          "Game Over",
                          128,
                          {"sound/loser.wav"},
                          {"Could not load lost.wav."},
                          {80.f}};

class ClosingScreenTest : public screenTest, public ::testing::WithParamInterface<closingCase> {
protected:
    // Replaces the screen of an earlier call, so a reference from that call dangles afterwards.
    // The checks are EXPECTs because an ASSERT cannot be used in a function that returns a value.
    closingScreen& open(std::optional<runEnding> ending = std::nullopt) {
        m_screen = GetParam().make(ending);
        EXPECT_EQ(m_screen->result, 0);
        EXPECT_TRUE(m_screen->start(testWindow()));
        return *m_screen;
    }
    // Runs n frames of one step each; false as soon as the screen ends.
    bool frames(int n) {
        for (int i = 0; i < n; ++i) {
            // A step has two halves, and either may end the screen; endSteps is skipped once step
            // has returned false.
            if (!m_screen->step(testWindow(), kTimePerFrame) || !m_screen->endSteps(testWindow())) return false;
        }
        return true;
    }

    // The screen's word in the state it reports to the end-to-end tests.
    static std::string word() { return std::string(GetParam().name) == "Victory" ? "victory" : "defeat"; }

    std::unique_ptr<closingScreen> m_screen;
};

TEST_P(ClosingScreenTest, ShowsItsCaptionCentredAndPlaysItsSounds) {
    // The second number is the effects volume. The settings and the sounds are on the disk before
    // open(), which starts the sounds.
    writeSettings(15, 80, 2);
    for (const std::string& file : GetParam().soundFiles) writeSound(file);
    closingScreen& screen = open();
    EXPECT_EQ(screen.result, 1);
    EXPECT_EQ(screen.m_caption.getString(), GetParam().caption);
    EXPECT_EQ(screen.m_caption.getCharacterSize(), GetParam().characterSize);
    EXPECT_EQ(screen.m_caption.getPosition(), sf::Vector2f(400.f, 300.f));
    const sf::FloatRect bounds = screen.m_caption.getGlobalBounds();
    // The position only says where the text's origin lies; the bounds show that the drawn letters
    // are centred on it, give or take 8 pixels.
    EXPECT_NEAR(bounds.left + 0.5f * bounds.width, 400.f, 8.f);
    EXPECT_FALSE(screen.m_scoreLine) << "reached without a run";
    for (std::size_t i = 0; i < GetParam().volumesAt80.size(); ++i) {
        EXPECT_EQ(screen.m_sounds[i].sound().getStatus(), sf::Sound::Playing) << i;
        EXPECT_FLOAT_EQ(screen.m_sounds[i].sound().getVolume(), GetParam().volumesAt80[i]) << i;
    }
    screen.render(testWindow());
}

TEST_P(ClosingScreenTest, AfterARunShowsItsScoreCentredBelowTheCaptionAndScaled) {
    for (const sf::Vector2u desktop : {sf::Vector2u(800, 600), sf::Vector2u(1600, 1200)}) {
        // Set before open(), so each round's screen is built for its own desktop: 800 wide gives a
        // scale of 1, 1600 gives 2.
        overrideDesktopMode(sf::VideoMode(desktop.x, desktop.y, 32));
        runEnding ending;
        ending.run.score = 52300;
        ending.place = 1;
        closingScreen& screen = open(ending);
        ASSERT_TRUE(screen.m_scoreLine);
        const float scale = desktop.x / 800.f;
        EXPECT_EQ(screen.m_scoreLine->getString(), "Score 52300 - New best!");
        EXPECT_EQ(screen.m_scoreLine->getScale(), sf::Vector2f(scale, scale));
        const sf::FloatRect line = screen.m_scoreLine->getGlobalBounds();
        const sf::FloatRect caption = screen.m_caption.getGlobalBounds();
        EXPECT_NEAR(line.left + 0.5f * line.width, 400.f, 2.f);  // the window's middle
        // y grows downwards, so a larger top means the line starts beneath the caption's lower
        // edge.
        EXPECT_GT(line.top, caption.top + caption.height);
        EXPECT_EQ(screen.m_caption.getPosition(), sf::Vector2f(400.f, 300.f));  // the caption has not moved
        screen.render(testWindow());
    }
}

// After the first loop: the victory's caption names the loops beaten, the defeat's stays; both
// score lines say the loop.
TEST_P(ClosingScreenTest, ARunOfLoopsSaysItsLoop) {
    runEnding ending;
    ending.run.score = 4200000;
    ending.run.loop = 3;
    ending.place = 2;
    closingScreen& screen = open(ending);
    const bool victory = GetParam().caption == kVictory.caption;
    EXPECT_EQ(screen.m_caption.getString(), victory ? "Loops 1 to 3 Beaten!!!" : GetParam().caption);
    // The loop caption is longer than the usual one and is set at 80 instead of 96; the check on
    // its left edge below makes sure that it still fits the window.
    EXPECT_EQ(screen.m_caption.getCharacterSize(), victory ? 80u : GetParam().characterSize);
    const sf::FloatRect caption = screen.m_caption.getGlobalBounds();
    EXPECT_NEAR(caption.left + 0.5f * caption.width, 400.f, 8.f);
    EXPECT_GT(caption.left, 0.f);
    ASSERT_TRUE(screen.m_scoreLine);
    EXPECT_EQ(screen.m_scoreLine->getString(), "Score 4200000 in loop 3 - place 2");
}

TEST_P(ClosingScreenTest, CaptionAndBarPulseEveryTwoSeconds) {
    closingScreen& screen = open();
    EXPECT_EQ(screen.m_caption.getFillColor(), sf::Color(255, 0, 0, 255));
    ASSERT_TRUE(frames(1));
    EXPECT_EQ(screen.m_caption.getFillColor(), sf::Color(255, 255, 255, 255));
    EXPECT_EQ(screen.m_glowBar.getFillColor(), sf::Color(255, 0, 0, 255));

    // A step is 16666 microseconds, so 120 of them make 1999920, just short of two seconds:
    // caption and bar are almost at the end of their fade, though not exactly, hence the bounds
    // instead of equal colours.
    ASSERT_TRUE(frames(119));  // step 120: nearly red
    const sf::Color captionAt120 = screen.m_caption.getFillColor();
    const sf::Color barAt120 = screen.m_glowBar.getFillColor();
    EXPECT_EQ(captionAt120.r, 255);
    EXPECT_LT(captionAt120.g, 5);
    EXPECT_GT(barAt120.g, 250);
    EXPECT_LT(barAt120.a, 5);

    ASSERT_TRUE(frames(1));  // step 121: the timer reads 2.016586 s and the colours hold
    // 121 steps of 16666 microseconds. This is the first reading past two seconds, and the turn
    // comes only on the step after it.
    EXPECT_EQ(screen.m_colour.time(), sf::microseconds(2016586));
    EXPECT_EQ(screen.m_caption.getFillColor(), captionAt120);
    EXPECT_EQ(screen.m_glowBar.getFillColor(), barAt120);

    ASSERT_TRUE(frames(1));  // step 122: reset and reversed
    EXPECT_EQ(screen.m_colour.sign(), -1);
    // The caption is back at the red it opened with, while the bar ends on a fully transparent
    // yellow; the sign of -1 means that the next fade runs the other way.
    EXPECT_EQ(screen.m_caption.getFillColor(), sf::Color(255, 0, 0, 255));
    EXPECT_EQ(screen.m_glowBar.getFillColor(), sf::Color(255, 255, 0, 0));
}

TEST_P(ClosingScreenTest, EndsOnTheStepPastTenSeconds) {
    closingScreen& screen = open();
    // 600 steps of 16666 microseconds make 9999600, still under ten seconds; the 601st brings the
    // time to 10016266 and ends the screen.
    EXPECT_TRUE(frames(600));
    EXPECT_EQ(screen.result, 1);
    EXPECT_EQ(screen.reportedState(), word());
    EXPECT_FALSE(frames(1));
    EXPECT_EQ(screen.result, 2);
    // The tests hear that it ended by itself: a key sent now reaches the menu.
    EXPECT_EQ(screen.reportedState(), word() + " timed out");
}

TEST_P(ClosingScreenTest, OnlyEscapeOrClosingEndsIt) {
    for (const sf::Event& ending : {keyPressed(sf::Keyboard::Escape), windowClosed()}) {
        // A new screen for each ending event, since the one before has ended and would refuse to
        // start.
        closingScreen& screen = open();
        // None of these may end the screen, not even the release of Escape: only its press counts.
        for (const sf::Event& ignored : {keyPressed(sf::Keyboard::Return), keyPressed(sf::Keyboard::Space),
                                         mousePressed(sf::Mouse::Left, 400, 300), keyReleased(sf::Keyboard::Escape)})
            EXPECT_TRUE(screen.handleEvent(testWindow(), ignored));
        EXPECT_EQ(screen.result, 1);
        EXPECT_FALSE(screen.handleEvent(testWindow(), ending));
        EXPECT_EQ(screen.result, 2);
        EXPECT_EQ(screen.reportedState(), word() + " dismissed");
        EXPECT_FALSE(screen.start(testWindow()));  // a second run returns at once
    }
}

// A pad's A or B (or Back) leaves early; its other buttons and its stick do not.
TEST_P(ClosingScreenTest, APadsAOrBLeavesEarly) {
    // The flag says whether the event ends the screen.
    const std::vector<std::pair<sf::Event, bool>> pad{{padPressed(kPadStart), false},
                                                      {padMoved(sf::Joystick::X, 100.f), false},
                                                      {padMoved(sf::Joystick::PovY, 100.f), false},
                                                      {padReleased(kPadA), false},
                                                      {padConnected(), false},
                                                      {padDisconnected(), false},
                                                      {padPressed(kPadA), true},
                                                      {padPressed(kPadB), true},
                                                      {padPressed(kPadBack), true}};
    for (const auto& [event, leaves] : pad) {
        closingScreen& screen = open();
        // handleEvent returns true to go on, the opposite of the flag: for a press of A it returns
        // false while leaves is true, so the two must differ.
        EXPECT_NE(screen.handleEvent(testWindow(), event), leaves);
        EXPECT_EQ(screen.result, leaves ? 2 : 1);
    }
}

TEST_P(ClosingScreenTest, MissingFilesAreReportedAndTheScreenGoesOn) {
    // Done before open(), so that the screen finds no font, image or sound. No settings are
    // written either, which accounts for the options line expected first.
    for (const char* folder : {"fonts", "img", "sound"}) std::filesystem::remove_all(m_folder.path() / folder);
    ::testing::internal::CaptureStderr();
    closingScreen& screen = open();
    // Kept and checked only after the captured text has been collected.
    const bool ran = frames(3);
    const std::vector<std::string> err = lines(::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(ran);
    std::vector<std::string> expected = {"Could not load options data from options.xml"};
    expected.insert(expected.end(), GetParam().soundFailures.begin(), GetParam().soundFailures.end());
    expected.push_back("Could not load contb.ttf");
    expected.push_back("Could not load .png.");
    std::vector<std::string> ours;  // without the multimedia library's own complaints
    for (const std::string& line : err)
        if (line.rfind("Could not", 0) == 0) ours.push_back(line);
    // Compares the whole list, so the order of the messages counts, and a repeated or additional
    // "Could not" line fails the test too.
    EXPECT_EQ(ours, expected);
    // Fallback effects volume 5, used as it stands.
    EXPECT_FLOAT_EQ(screen.m_sounds[0].sound().getVolume(), 5.f);
    screen.render(testWindow());
}

TEST_P(ClosingScreenTest, NegativeEffectsVolumeIsSilent) {
    // The volume reaching the audio library must be exactly 0, not the negative setting passed on.
    writeSettings(15, -20, 2);
    closingScreen& screen = open();
    EXPECT_EQ(screen.m_sounds[0].sound().getVolume(), 0.f);
}

// Each test above runs once per case, with the case's name at its end, such as
// EndsOnTheStepPastTenSeconds/Victory. A further closing screen needs its own closingCase here and
// a word of its own in word().
INSTANTIATE_TEST_SUITE_P(Screens, ClosingScreenTest, ::testing::Values(kVictory, kDefeat),
                         [](const ::testing::TestParamInfo<closingCase>& info) { return info.param.name; });

}  // namespace
