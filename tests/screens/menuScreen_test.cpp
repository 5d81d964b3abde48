#include "screens/menuScreen.hpp"

#include "app/settings.hpp"
#include "base/platform.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvane {
namespace {

using testing::keyPressed;
using testing::kPadA;
using testing::kPadB;
using testing::kPadBack;
using testing::kPadStart;
using testing::lines;
using testing::mouseMoved;
using testing::mousePressed;
using testing::padDisconnected;
using testing::padMoved;
using testing::padPressed;
using testing::scopedRunFolder;
using testing::testWindow;
using testing::windowClosed;

bool contains(const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
}

// A second of quiet tone, long enough to be still playing when a test looks.
void writeSound(const scopedRunFolder& folder, const std::string& relative) {
    // 44100 samples at 44100 a second, on one channel, make exactly one second. The peak of 1000
    // out of 32767 keeps it quiet.
    std::vector<sf::Int16> samples(44100);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<sf::Int16>(1000 * std::sin(i * 0.05));
    sf::SoundBuffer buffer;
    ASSERT_TRUE(buffer.loadFromSamples(samples.data(), samples.size(), 1, 44100));
    // Saving a sound does not create missing folders, so the parent has to exist first.
    std::filesystem::create_directories((folder.path() / relative).parent_path());
    ASSERT_TRUE(buffer.saveToFile((folder.path() / relative).string()));
}

class MenuScreen : public ::testing::Test {
protected:
    void SetUp() override {
        menuScreen::result = 0;
        overrideDesktopMode(sf::VideoMode(800, 600));
        overridePointerPosition(sf::Vector2i(-50, -50));  // well away from the items
    }
    void TearDown() override {
        // The menu goes first, while the faked desktop and pointer are still in place. The window
        // is reset after it, so that the next test finds no frame limit and repeating keys.
        menu.reset();
        overrideDesktopMode(std::nullopt);
        overridePointerPosition(std::nullopt);
        testWindow().setFramerateLimit(0);
        testWindow().setKeyRepeatEnabled(true);
    }

    // Builds and starts the menu with its fonts and a select sound in place; returns what it
    // printed on the standard output.
    std::vector<std::string> startMenu() {
        writeSound(folder, "sound/select.wav");
        // The items' hit boxes come from the font: take it from the sources if the build has
        // not copied it yet.
        const std::filesystem::path font = folder.path() / "fonts/contb.ttf";
        if (!std::filesystem::exists(font)) {
            std::filesystem::create_directories(font.parent_path());
            std::filesystem::copy_file(std::filesystem::path(KORVANE_SOURCE_DIR) / "assets/fonts/contb.ttf", font);
        }
        ::testing::internal::CaptureStdout();
        menu.emplace();
        const bool started = menu->start(testWindow());
        const std::vector<std::string> printed = lines(::testing::internal::GetCapturedStdout());
        // Checked only once the capture has ended, as a failure message would otherwise land in
        // the captured text. ASSERT cannot be used here, because the function returns a value.
        EXPECT_TRUE(started);
        return printed;
    }

    // Sends one event; returns false when it ended the menu. Lines it printed go to `printed`.
    bool send(const sf::Event& event) {
        ::testing::internal::CaptureStdout();
        const bool goesOn = menu->handleEvent(testWindow(), event);
        printed = lines(::testing::internal::GetCapturedStdout());
        return goesOn;
    }

    // A step is a sixtieth of a second cut to whole microseconds, so 60 steps make 0.99996 s and
    // 61 make 1.01663 s. A test that needs the first second to be over must run 61.
    void runSteps(int count) {
        for (int i = 0; i < count; ++i) menu->step(testWindow(), kTimePerFrame);
    }

    // A point on an item: `across` and `down` are fractions of its caption's on-screen size,
    // measured from the item's position (the middle of the caption's left edge).
    sf::Vector2i pointOn(std::size_t item, float across, float down) const {
        // For a caption 100 wide and 20 high at (20, 300), across 0.5 and down 0.5 give (70, 310).
        const sf::Text& text = menu->item(item);
        const sf::FloatRect bounds = text.getGlobalBounds();
        return {static_cast<int>(std::lround(text.getPosition().x + across * bounds.width)),
                static_cast<int>(std::lround(text.getPosition().y + down * bounds.height))};
    }

    bool selectPlaying() const { return menu->selectSound().getStatus() == sf::Sound::Playing; }

    scopedRunFolder folder{true};
    std::optional<menuScreen> menu;
    std::vector<std::string> printed;
};

struct settingsCase {
    const char* name;
    std::optional<opstruct> saved;
    std::vector<std::string> output;
    bool reportsMissing;
};

class MenuSettings : public MenuScreen, public ::testing::WithParamInterface<settingsCase> {};

TEST_P(MenuSettings, EchoesTheLoadedValuesThenItsWorkingCopies) {
    const settingsCase c = GetParam();
    if (c.saved) {
        ::testing::internal::CaptureStderr();
        // What the save prints on the error stream is caught and dropped. That capture has to end
        // before the next one begins, since Google Test allows only one at a time for each stream.
        ASSERT_TRUE(opstruct::saveOptions(*c.saved, kOptionsPath.c_str()));
        ::testing::internal::GetCapturedStderr();
    }
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    menu.emplace();
    const std::vector<std::string> out = lines(::testing::internal::GetCapturedStdout());
    const std::vector<std::string> err = lines(::testing::internal::GetCapturedStderr());
    // A loaded file gives six lines: the three values as read, then the three working copies.
    // Without a file there are only three, the fallbacks 15, 15 and 1.
    EXPECT_EQ(out, c.output);
    EXPECT_EQ(contains(err, "Could not load options data from options.xml"), c.reportsMissing);
    EXPECT_EQ(menuScreen::result, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MenuSettings,
    ::testing::Values(settingsCase{"none", std::nullopt, {"15", "15", "1"}, true},
                      settingsCase{"saved", opstruct{40, 60, 2}, {"40", "60", "2", "40", "60", "2"}, false},
                      // Working copies are unsigned: a negative volume shows wrapped round.
                      settingsCase{"odd", opstruct{-5, 250, 7}, {"-5", "250", "7", "4294967291", "250", "7"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuScreen, ReportsEveryMissingFileAndStillRuns) {
    // Made before the menu and destroyed after it; none of the files named below exist in it.
    scopedRunFolder empty;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    menuScreen bare;
    EXPECT_TRUE(bare.start(testWindow()));
    const std::vector<std::string> out = lines(::testing::internal::GetCapturedStdout());
    const std::vector<std::string> err = lines(::testing::internal::GetCapturedStderr());
    for (const char* line : {"Could not load options data from options.xml", "Could not load transition.wav.",
                             "Could not load contb.ttf.", "Could not load title.png.", "Could not load select.wav."})
        EXPECT_TRUE(contains(err, line)) << line;
    EXPECT_TRUE(contains(out, "Could not open stream for beepboop.wav"));
    bare.step(testWindow(), kTimePerFrame);
    bare.render(testWindow());
}

struct menuDesktopCase {
    unsigned width, height;
    std::vector<std::string> lines;  // desktop width and height, then the title's x and y
};

class MenuDesktop : public MenuScreen, public ::testing::WithParamInterface<menuDesktopCase> {};

TEST_P(MenuDesktop, PrintsTheDesktopAndWhereTheTitleGoes) {
    overrideDesktopMode(sf::VideoMode(GetParam().width, GetParam().height));
    const std::vector<std::string> out = startMenu();
    // Stops the test when lines are missing, as the iterators below would run past the end. With
    // no settings file the constructor prints three lines, so the desktop and the title take
    // indexes 3 to 6.
    ASSERT_GE(out.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(out.begin() + 3, out.begin() + 7), GetParam().lines);
    EXPECT_EQ(menuScreen::result, 1);
    EXPECT_NEAR(menu->transitionSound().getVolume(), 15.f, 1e-3f);
}

// The title goes to half the width and a sixth of the height: 1920 / 2 = 960 and 1080 / 6 = 180.
INSTANTIATE_TEST_SUITE_P(Sizes, MenuDesktop,
                         ::testing::Values(menuDesktopCase{800, 600, {"800", "600", "400", "100"}},
                                           menuDesktopCase{1920, 1080, {"1920", "1080", "960", "180"}}));

TEST_F(MenuScreen, RunsOnlyFromAFreshResult) {
    menuScreen::result = 3;
    menu.emplace();  // construction starts it over
    EXPECT_TRUE(menu->start(testWindow()));
    // With the result already at 2, start() refuses. It has printed the desktop's size by then,
    // but not the title's place, and it leaves the result alone.
    menuScreen::result = 2;
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(menu->start(testWindow()));
    EXPECT_EQ(lines(::testing::internal::GetCapturedStdout()), (std::vector<std::string>{"800", "600"}));
    EXPECT_EQ(menuScreen::result, 2);
}

struct keyCase {
    sf::Keyboard::Key key;
    std::string line;
    unsigned selection;
};

TEST_F(MenuScreen, UpAndDownMoveTheSelectionAndCountPressesAgainstTheEnds) {
    startMenu();
    // Against the top: counted, no sound.
    ASSERT_TRUE(send(keyPressed(sf::Keyboard::Up)));
    EXPECT_EQ(printed, std::vector<std::string>{"bound count : 1"});
    EXPECT_FALSE(selectPlaying());
    ASSERT_TRUE(send(keyPressed(sf::Keyboard::Up)));
    EXPECT_EQ(printed, std::vector<std::string>{"bound count : 2"});
    EXPECT_FALSE(selectPlaying());
    // A real move resets the count and plays the select sound.
    ASSERT_TRUE(send(keyPressed(sf::Keyboard::Down)));
    EXPECT_EQ(printed, std::vector<std::string>{"bound count : 0"});
    EXPECT_EQ(menu->selection(), 1u);
    EXPECT_TRUE(selectPlaying());

    // Goes on from item 1: Down reaches item 2 and resets the count, two more are counted against
    // the bottom, Up twice returns to item 0 with the count at 0, and the last Up counts 1 against
    // the top. Sound is not checked here, because the tone lasts a second and could still be
    // playing from an earlier move.
    const std::vector<keyCase> rest{
        {sf::Keyboard::Down, "bound count : 0", 2}, {sf::Keyboard::Down, "bound count : 1", 2},
        {sf::Keyboard::Down, "bound count : 2", 2}, {sf::Keyboard::Up, "bound count : 0", 1},
        {sf::Keyboard::Up, "bound count : 0", 0},   {sf::Keyboard::Up, "bound count : 1", 0}};
    for (const keyCase& c : rest) {
        ASSERT_TRUE(send(keyPressed(c.key)));
        EXPECT_EQ(printed, std::vector<std::string>{c.line});
        EXPECT_EQ(menu->selection(), c.selection);
    }
    // Other keys do nothing but go on to the pointer test.
    ASSERT_TRUE(send(keyPressed(sf::Keyboard::A)));
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(menu->selection(), 0u);
}

// A pad moves the selection as Up and Down do, one step a push of the stick; A takes the item;
// no single pad button quits the game from here.
TEST_F(MenuScreen, APadMovesTheSelectionAndTakesItButNeverQuits) {
    startMenu();
    runSteps(61);
    struct padCase {
        sf::Event event;
        std::vector<std::string> printed;
        unsigned selection;
    };
    // The order matters, as each event meets the stick as the one before left it. Y at 80 is a
    // push and moves to item 2; 100 belongs to the same push. Falling to 16 does not end it, so
    // the 30 after that is ignored, but once the stick has been at 0 the same 30 is a new push,
    // counted against the bottom. Going straight on to -90 is a push the other way and needs no
    // stop at 0.
    const std::vector<padCase> cases{
        {padMoved(sf::Joystick::PovY, 100.f), {"bound count : 0"}, 1},
        {padMoved(sf::Joystick::PovY, 0.f), {}, 1},
        {padMoved(sf::Joystick::Y, 80.f), {"bound count : 0"}, 2},
        {padMoved(sf::Joystick::Y, 100.f), {}, 2},
        {padMoved(sf::Joystick::Y, 16.f), {}, 2},
        {padMoved(sf::Joystick::Y, 30.f), {}, 2},
        {padMoved(sf::Joystick::Y, 0.f), {}, 2},
        {padMoved(sf::Joystick::Y, 30.f), {"bound count : 1"}, 2},
        {padMoved(sf::Joystick::Y, -90.f), {"bound count : 0"}, 1},
        {padPressed(kPadB), {}, 1},
        {padPressed(kPadBack), {}, 1},
        {padPressed(kPadStart), {}, 1},
        {padDisconnected(), {}, 1},
    };
    for (const padCase& c : cases) {
        ASSERT_TRUE(send(c.event));
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(menu->selection(), c.selection);
    }
    // Item 1 is selected, so the step sets the result to 1 + 2 = 3, and leaving with A keeps it.
    runSteps(1);
    EXPECT_EQ(menuScreen::result, 3);
    EXPECT_FALSE(send(padPressed(kPadA)));
    EXPECT_EQ(menuScreen::result, 3);
}

// The menu reads the keys in force: down moved to S and leave to Q move and quit there, and the
// arrow given up and Escape no longer do.
TEST_F(MenuScreen, ReboundKeysMoveTheSelectionAndQuit) {
    controlSettings controls;
    controls.bindings.bindKey(boundAction::down, 0, sf::Keyboard::S);
    controls.bindings.bindKey(boundAction::leave, 0, sf::Keyboard::Q);
    const testing::scopedControls inForce(controls);
    startMenu();
    runSteps(61);
    ASSERT_TRUE(send(keyPressed(sf::Keyboard::S)));
    EXPECT_EQ(menu->selection(), 1u);
    ASSERT_TRUE(send(keyPressed(sf::Keyboard::Down)));
    EXPECT_EQ(menu->selection(), 1u);
    ASSERT_TRUE(send(keyPressed(sf::Keyboard::Escape)));
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Q)));
    EXPECT_EQ(menuScreen::result, 5);
}

TEST_F(MenuScreen, ShowsThePointer) {
    // Hidden first, so that the check passes only if the menu itself shows the pointer.
    showPointer(testWindow(), false);
    startMenu();
    EXPECT_TRUE(pointerShown());
}

struct menuHitCase {
    std::size_t item;
    float across;
    float down;
    bool hit;
};

class MenuHover : public MenuScreen, public ::testing::WithParamInterface<menuHitCase> {};

// Each item's hit box is the band from the middle of its caption to one caption height below.
TEST_P(MenuHover, PointerSelectsAnItemOnlyInsideItsOddHitBox) {
    const menuHitCase c = GetParam();
    startMenu();
    // The event says (0, 0) while the faked pointer is on the item, so a hit shows that the menu
    // goes by the pointer's position and not by the event's. pointOn() measures the caption, so
    // the menu has to be started before this.
    overridePointerPosition(pointOn(c.item, c.across, c.down));
    ASSERT_TRUE(send(mouseMoved(0, 0)));
    // A miss leaves the selection at 0, so only items 1 and 2 can tell a hit from a miss here.
    EXPECT_EQ(menu->selection(), c.hit ? c.item : 0u);
    EXPECT_EQ(selectPlaying(), c.hit);
}

// A hit needs down between 0 and 1. With a caption 20 high, -0.3 is 6 pixels above its middle,
// still on the caption but outside the box, and 1.2 is 24 below, past the band's end at 20.
INSTANTIATE_TEST_SUITE_P(Boxes, MenuHover,
                         ::testing::Values(menuHitCase{1, 0.5f, -0.3f, false},  // upper half of Info
                                           menuHitCase{1, 0.5f, 0.05f, true}, menuHitCase{1, 0.5f, 0.95f, true},
                                           menuHitCase{2, 0.1f, 0.5f, true},  // Options, lower band
                                           menuHitCase{2, 0.5f, -0.3f, false},
                                           menuHitCase{2, 0.5f, 1.2f, false},  // below the band
                                           menuHitCase{2, -0.05f, 0.5f, false}, menuHitCase{2, 1.05f, 0.5f, false}));

TEST_F(MenuScreen, PointerRestingOnAnItemWinsOverTheKeys) {
    startMenu();
    overridePointerPosition(pointOn(1, 0.5f, 0.5f));
    ASSERT_TRUE(send(mouseMoved(0, 0)));
    ASSERT_EQ(menu->selection(), 1u);
    ASSERT_TRUE(send(keyPressed(sf::Keyboard::Down)));
    // The count shows that the key did move the selection, from 1 to 2; the pointer test later in
    // the same event puts it back to 1.
    EXPECT_EQ(printed, std::vector<std::string>{"bound count : 0"});
    EXPECT_EQ(menu->selection(), 1u);
}

TEST_F(MenuScreen, ClickingAnItemLeavesWithTheChoiceOfTheLastStep) {
    startMenu();
    runSteps(61);  // the fade-in is over: steps now set the result
    EXPECT_EQ(menuScreen::result, 2);
    ASSERT_TRUE(send(keyPressed(sf::Keyboard::Down)));
    runSteps(1);
    EXPECT_EQ(menuScreen::result, 3);

    // Outside every item a click does nothing.
    EXPECT_TRUE(send(mousePressed(sf::Mouse::Left, 0, 0)));
    // On Play it ends the menu, still with Info chosen, as the last frame showed.
    overridePointerPosition(pointOn(0, 0.5f, 0.5f));
    // No step runs between this click and the check, so nothing carries Play into the result.
    EXPECT_FALSE(send(mousePressed(sf::Mouse::Right, 0, 0)));
    EXPECT_EQ(menuScreen::result, 3);
}

struct leaveCase {
    const char* name;
    sf::Event event;
    int steps;
    int result;
};

class MenuLeave : public MenuScreen, public ::testing::WithParamInterface<leaveCase> {};

TEST_P(MenuLeave, EndsTheMenuWithItsResult) {
    startMenu();
    runSteps(GetParam().steps);
    EXPECT_FALSE(send(GetParam().event));
    EXPECT_EQ(menuScreen::result, GetParam().result);
}

// After 30 steps the fade-in is still running and no choice has been stored, so Return leaves with
// the 1 that start() set. Escape gives 5 even when no step has run, so handling the event must set
// it.
INSTANTIATE_TEST_SUITE_P(Events, MenuLeave,
                         ::testing::Values(leaveCase{"ReturnDuringTheFadeIn", keyPressed(sf::Keyboard::Return), 30, 1},
                                           leaveCase{"ReturnAfterIt", keyPressed(sf::Keyboard::Return), 61, 2},
                                           leaveCase{"Escape", keyPressed(sf::Keyboard::Escape), 61, 5},
                                           leaveCase{"EscapeAtOnce", keyPressed(sf::Keyboard::Escape), 0, 5},
                                           leaveCase{"Close", windowClosed(), 61, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct timelineCase {
    int steps;
    int veilAlpha;
    int titleBlue;  // -1: not yet touched
};

class MenuTimeline : public MenuScreen, public ::testing::WithParamInterface<timelineCase> {};

// The veil thins over the first second and stops at alpha 1; then the title pulses: white to
// yellow over two seconds, held, and after three seconds back the other way.
TEST_P(MenuTimeline, VeilAndTitleFollowTheirTimers) {
    const timelineCase c = GetParam();
    startMenu();
    runSteps(c.steps);
    EXPECT_EQ(menu->veil().getFillColor(), sf::Color(0, 0, 0, static_cast<sf::Uint8>(c.veilAlpha)));
    // Yellow is white without its blue, so red and green stay at 255 and blue alone tells how far
    // the pulse has come.
    const sf::Color title = menu->title().getColor();
    EXPECT_EQ(title.r, 255);
    EXPECT_EQ(title.g, 255);
    if (c.titleBlue < 0) {
        EXPECT_EQ(title.b, 255);
    } else {
        EXPECT_NEAR(title.b, c.titleBlue, 1);
    }
}

// The veil does not thin evenly: an even fade from 255 to 1 would be at 128 after 30 steps, not at
// 181. The title starts after the first second, so step 120 is about halfway to yellow with 180 of
// its blue left, step 240 is in the hold at 0, and step 300 is about a second into the way back.
INSTANTIATE_TEST_SUITE_P(Steps, MenuTimeline,
                         ::testing::Values(timelineCase{1, 255, -1}, timelineCase{30, 181, -1}, timelineCase{60, 1, -1},
                                           timelineCase{120, 1, 180}, timelineCase{240, 1, 0}, timelineCase{242, 1, 0},
                                           timelineCase{300, 1, 69}));

TEST_F(MenuScreen, SelectionColoursItsItemAndSetsTheResult) {
    startMenu();
    // Just short of a full second, so the result is still the 1 from start(). The first step in
    // the loop below crosses the second and brings in the colours.
    runSteps(60);
    EXPECT_EQ(menuScreen::result, 1);
    EXPECT_EQ(menu->item(0).getFillColor(), sf::Color::White);
    // Indexed by selection: the result is the item's index plus 2, next to the colour the item has
    // while selected.
    const std::vector<std::pair<int, sf::Color>> expected{
        {2, sf::Color(255, 0, 255)}, {3, sf::Color(255, 55, 0)}, {4, sf::Color(0, 255, 0)}};
    for (std::size_t chosen = 0; chosen < expected.size(); ++chosen) {
        if (chosen > 0) {
            ASSERT_TRUE(send(keyPressed(sf::Keyboard::Down)));
        }
        runSteps(1);
        EXPECT_EQ(menuScreen::result, expected[chosen].first);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(menu->item(i).getFillColor(), i == chosen ? expected[chosen].second : sf::Color::White);
    }
}

TEST_F(MenuScreen, ItemsSlideInTogetherDuringTheSecondAfterTheFade) {
    startMenu();
    const float startX = menu->item(0).getPosition().x;
    EXPECT_EQ(startX, 20.f);
    runSteps(60);
    EXPECT_EQ(menu->item(0).getPosition().x, startX);
    // The slide takes steps 61 to 120. Halfway through, item 0 has gone from 20 to about 26.11,
    // and it ends near 28.23, so most of the way is covered in the first half.
    runSteps(30);
    EXPECT_NEAR(menu->item(0).getPosition().x, startX + 6.11f, 0.05f);
    runSteps(30);
    // A there-and-back curve: the items end up only about 8 pixels further right.
    const float slidX = menu->item(0).getPosition().x;
    EXPECT_NEAR(slidX, startX + 8.23f, 0.05f);
    runSteps(60);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(menu->item(i).getPosition().x, slidX);
}

TEST_F(MenuScreen, TheVeilCoversEverythingUntilItThins) {
    startMenu();
    // Draws the menu, copies the window into a texture and counts the pixels that are not black,
    // looking at every fourth one in both directions: 200 x 150 = 30000 samples.
    const auto litPixels = [this] {
        menu->render(testWindow());
        sf::Texture frame;
        frame.create(800, 600);
        frame.update(testWindow());
        const sf::Image image = frame.copyToImage();
        int lit = 0;
        for (unsigned y = 0; y < 600; y += 4)
            for (unsigned x = 0; x < 800; x += 4)
                if (image.getPixel(x, y) != sf::Color::Black) ++lit;
        return lit;
    };
    runSteps(1);
    EXPECT_EQ(litPixels(), 0);
    runSteps(60);
    // At alpha 1 the veil hides next to nothing; more than a third of the samples must be lit.
    EXPECT_GT(litPixels(), 10000);  // the hex grid covers most of the screen
}

}  // namespace
}  // namespace korvane
