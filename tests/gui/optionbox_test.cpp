/*
 * Drives a gui::optionbox row with made-up mouse and key events and checks its value, knob, panel
 * colour and press counts. The fixture's feed overrides the pointer position and then passes the
 * event to update; click and key are built on it. Tests read the row's state straight from its
 * members and also write the value and selection there. What is written that way is shown by the
 * next update or refresh, so one of these comes before the knob or panel is checked.
 */
#include "gui/optionbox.hpp"

#include "base/platform.hpp"
#include "support/testWindow.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace korvane::testing;

class OptionboxTest : public ::testing::Test {
protected:
    // The override is set outside the row and would outlive it, leaving the next test with its
    // pointer on the last control.
    void TearDown() override { korvane::overridePointerPosition(std::nullopt); }

    // Puts the pointer at p and feeds the event to the row.
    void feed(gui::optionbox& row, sf::Vector2f p, const sf::Event& event) {
        // Set before update, so that the pointer and the event agree while the row handles it;
        // fractions of a pixel are cut off.
        korvane::overridePointerPosition(sf::Vector2i(static_cast<int>(p.x), static_cast<int>(p.y)));
        row.update(event, testWindow());
    }
    // Presses the left button on a control and lets it go again with the mouse still.
    void click(gui::optionbox& row, const gui::button& control) {
        const sf::Vector2f at = control.m_position;
        feed(row, at, mousePressed(sf::Mouse::Left, static_cast<int>(at.x), static_cast<int>(at.y)));
        feed(row, at, mouseReleased(sf::Mouse::Left, static_cast<int>(at.x), static_cast<int>(at.y)));
    }
    // The pointer is kept off the buttons, so a change of value can come only from the key.
    void key(gui::optionbox& row, sf::Keyboard::Key code) { feed(row, kAway, keyPressed(code)); }

    const sf::Vector2f kAway{5.f, 5.f};
    // Made before the test body runs, so every row built there finds this folder in place.
    scopedRunFolder m_folder{true};
};

enum class action { clickUp, clickDown, keyRight, keyLeft };

struct boundCase {
    const char* name;
    unsigned start;
    // Matters to the key cases only: an unselected row ignores Left and Right but still answers
    // clicks on its buttons.
    bool selected;
    action act;
    unsigned expected;
};

class OptionboxBoundsTest : public OptionboxTest, public ::testing::WithParamInterface<boundCase> {};

TEST_P(OptionboxBoundsTest, ValueStaysWithinZeroAndMax) {
    const boundCase& c = GetParam();
    gui::optionbox row("Volume", {400.f, 150.f}, 20, testWindow());
    // Written directly, past any limit the row keeps, which is how a case can start at 30 with a
    // maximum of 20.
    row.m_value = c.start;
    row.m_selected = c.selected;
    feed(row, kAway, mouseMoved(5, 5));  // places the buttons
    switch (c.act) {
        case action::clickUp: click(row, row.m_up); break;
        case action::clickDown: click(row, row.m_down); break;
        case action::keyRight: key(row, sf::Keyboard::Right); break;
        case action::keyLeft: key(row, sf::Keyboard::Left); break;
    }
    EXPECT_EQ(row.m_value, c.expected);
}

// The value is unsigned, so lowering it at 0 must do nothing or it would wrap round. A value above
// the maximum is not pulled back: from 30, up leaves 30 and down gives 29.
INSTANTIATE_TEST_SUITE_P(Cases, OptionboxBoundsTest,
                         ::testing::Values(boundCase{"UpRaises", 5, false, action::clickUp, 6},
                                           boundCase{"UpAtMax", 20, false, action::clickUp, 20},
                                           boundCase{"DownLowers", 5, false, action::clickDown, 4},
                                           boundCase{"DownAtZero", 0, false, action::clickDown, 0},
                                           boundCase{"RightRaises", 5, true, action::keyRight, 6},
                                           boundCase{"RightAtMax", 20, true, action::keyRight, 20},
                                           boundCase{"LeftLowers", 5, true, action::keyLeft, 4},
                                           boundCase{"LeftAtZero", 0, true, action::keyLeft, 0},
                                           boundCase{"RightUnselected", 5, false, action::keyRight, 5},
                                           boundCase{"LeftUnselected", 5, false, action::keyLeft, 5},
                                           boundCase{"AboveMaxUpDoesNothing", 30, false, action::clickUp, 30},
                                           boundCase{"AboveMaxDownLowers", 30, false, action::clickDown, 29}),
                         [](const ::testing::TestParamInfo<boundCase>& info) { return info.param.name; });

TEST_F(OptionboxTest, KnobSitsAtItsShareOfTheTrack) {
    gui::optionbox row("Volume", {400.f, 150.f}, 20, testWindow());
    const float trackWidth = row.m_track.getGlobalBounds().width;
    // With a track of no width every expected offset would be 0 and the cases below would prove
    // nothing.
    ASSERT_GT(trackWidth, 100.f);
    EXPECT_FLOAT_EQ(row.m_knobBaseX, row.m_track.getPosition().x);
    struct knobCase {
        unsigned value;
        int offset;
    };
    // The offset is value * width / maximum, cut to a whole number: 0 is the track's start, 10 of
    // 20 its middle and 20 its end. It is not held to the track, so 30 lands half a width beyond
    // it.
    for (const knobCase c :
         {knobCase{0, 0}, knobCase{10, static_cast<int>(10 * trackWidth / 20)},
          knobCase{20, static_cast<int>(trackWidth)}, knobCase{30, static_cast<int>(1.5f * trackWidth)}}) {
        row.m_value = c.value;
        feed(row, kAway, mouseMoved(5, 5));
        EXPECT_EQ(row.m_knobOffset, c.offset) << c.value;
        EXPECT_FLOAT_EQ(row.m_knob.getPosition().x, row.m_knobBaseX + c.offset) << c.value;
    }
    // The offset lost its fraction, so the knob may stand up to one pixel short of the exact
    // place.
    EXPECT_NEAR(row.m_knob.getPosition().x, row.m_track.getPosition().x + 1.5f * trackWidth, 1.f);
}

// Before any event the row is drawn whole: the buttons in their places at the panel's ends, the
// knob at the value its owner gave it and the panel lit when selected. Showing itself changes
// no value, even with a button held down.
TEST_F(OptionboxTest, ShowsItselfWholeBeforeItsFirstEvent) {
    gui::optionbox row("Volume", {400.f, 150.f}, 20, testWindow());
    for (const gui::button* control : {&row.m_up, &row.m_down}) {
        EXPECT_EQ(control->m_box.getPosition(), control->m_position);
        EXPECT_GT(control->m_box.getGlobalBounds().width, 0.f);
    }
    // The button that raises the value is on the left of the track and the one that lowers it on
    // the right.
    EXPECT_LT(row.m_up.m_position.x, row.m_track.getPosition().x);
    EXPECT_GT(row.m_down.m_position.x, row.m_track.getPosition().x + row.m_track.getSize().x);

    row.m_value = 10;
    row.m_selected = true;
    // No event has been fed yet, so knob and colour here come from refresh alone, out of m_value
    // and m_selected.
    row.refresh();
    const int middle = static_cast<int>(10 * row.m_track.getGlobalBounds().width / 20);
    EXPECT_EQ(row.m_knobOffset, middle);
    EXPECT_FLOAT_EQ(row.m_knob.getPosition().x, row.m_knobBaseX + static_cast<float>(middle));
    EXPECT_EQ(row.m_box.getFillColor(), sf::Color(255, 255, 255, 100));
    row.m_selected = false;
    row.refresh();
    EXPECT_EQ(row.m_box.getFillColor(), sf::Color(200, 0, 0, 200));

    const sf::Vector2f up = row.m_up.m_position;
    // The press raises 10 to 11 and is not released, so the button is still down during both
    // refreshes; neither may count it again as a further event would.
    feed(row, up, mousePressed(sf::Mouse::Left, static_cast<int>(up.x), static_cast<int>(up.y)));
    ASSERT_EQ(row.m_value, 11u);
    row.refresh();
    row.refresh();
    EXPECT_EQ(row.m_value, 11u);
    EXPECT_EQ(row.m_up.m_state, 2);
    EXPECT_EQ(row.m_knobOffset, static_cast<int>(11 * row.m_track.getGlobalBounds().width / 20));
}

// After each key the knob already stands where the value is, up to both ends.
TEST_F(OptionboxTest, KnobShowsEachKeyAtOnce) {
    gui::optionbox row("Difficulty", {400.f, 480.f}, 3, testWindow());
    row.m_selected = true;
    const float track = row.m_track.getGlobalBounds().width;
    struct keyCase {
        sf::Keyboard::Key key;
        unsigned value;
    };
    // The steps build on one another from 0. The repeated Right at 3 and Left at 0 check that the
    // knob stays put at the ends.
    const keyCase cases[] = {{sf::Keyboard::Right, 1}, {sf::Keyboard::Right, 2}, {sf::Keyboard::Right, 3},
                             {sf::Keyboard::Right, 3}, {sf::Keyboard::Left, 2},  {sf::Keyboard::Left, 1},
                             {sf::Keyboard::Left, 0},  {sf::Keyboard::Left, 0}};
    for (const keyCase& c : cases) {
        key(row, c.key);
        EXPECT_EQ(row.m_value, c.value);
        // On a track 200 wide, value 2 of 3 would give 133, cut from 133.33.
        EXPECT_EQ(row.m_knobOffset, static_cast<int>(c.value * track / 3)) << c.value;
        EXPECT_FLOAT_EQ(row.m_knob.getPosition().x, row.m_knobBaseX + static_cast<float>(row.m_knobOffset));
    }
}

TEST_F(OptionboxTest, HeldButtonChangesTheValueOncePerEvent) {
    gui::optionbox row("Volume", {400.f, 150.f}, 20, testWindow());
    feed(row, kAway, mouseMoved(5, 5));
    const sf::Vector2f up = row.m_up.m_position;
    feed(row, up, mousePressed(sf::Mouse::Left, static_cast<int>(up.x), static_cast<int>(up.y)));
    EXPECT_EQ(row.m_value, 1u);
    // Other events while the button is held and the mouse still each count again.
    feed(row, up, keyPressed(sf::Keyboard::A));
    // The press counted once and these two key events once each, which makes 3; the key itself has
    // no part in it.
    feed(row, up, keyReleased(sf::Keyboard::A));
    EXPECT_EQ(row.m_value, 3u);
    // A move ends the press.
    feed(row, up, mouseMoved(static_cast<int>(up.x), static_cast<int>(up.y)));
    // The move before this went to the same point, so it is the move event and not leaving the
    // button that ended the press.
    feed(row, up, keyPressed(sf::Keyboard::A));
    EXPECT_EQ(row.m_value, 3u);
}

TEST_F(OptionboxTest, PressCountsRunWhileHeldAndResetOnRelease) {
    gui::optionbox row("Effects Volume", {400.f, 300.f}, 20, testWindow());
    feed(row, kAway, mouseMoved(5, 5));
    const sf::Vector2f up = row.m_up.m_position;
    feed(row, up, mousePressed(sf::Mouse::Left, static_cast<int>(up.x), static_cast<int>(up.y)));
    // Each call adds to the count while the button is held, so the order of these checks matters;
    // the button that is not held stays at 0.
    EXPECT_EQ(row.countUpPress(), 1);
    EXPECT_EQ(row.countUpPress(), 2);
    EXPECT_EQ(row.countUpPress(), 3);
    EXPECT_EQ(row.countDownPress(), 0);
    feed(row, up, mouseReleased(sf::Mouse::Left, static_cast<int>(up.x), static_cast<int>(up.y)));
    EXPECT_EQ(row.countUpPress(), 0);

    const sf::Vector2f down = row.m_down.m_position;
    feed(row, down, mousePressed(sf::Mouse::Left, static_cast<int>(down.x), static_cast<int>(down.y)));
    EXPECT_EQ(row.countDownPress(), 1);
    EXPECT_EQ(row.countUpPress(), 0);
}

TEST_F(OptionboxTest, PanelLightsUpWhenSelected) {
    gui::optionbox row("Volume", {400.f, 150.f}, 20, testWindow());
    row.m_selected = true;
    feed(row, kAway, mouseMoved(5, 5));
    EXPECT_EQ(row.m_box.getFillColor(), sf::Color(255, 255, 255, 100));
    row.m_selected = false;
    feed(row, kAway, mouseMoved(5, 5));
    EXPECT_EQ(row.m_box.getFillColor(), sf::Color(200, 0, 0, 200));
}

TEST_F(OptionboxTest, MissingFontIsReportedAndTheRowStillWorks) {
    // Takes the place of the fixture's folder, and is made without its flag, before the row is
    // built: the font is looked for in the constructor, which is why the capture also starts ahead
    // of it.
    scopedRunFolder empty;
    ::testing::internal::CaptureStderr();
    gui::optionbox row("Volume", {400.f, 150.f}, 20, testWindow());
    // The multimedia library adds its own complaint on the same stream.
    EXPECT_THAT(lines(::testing::internal::GetCapturedStderr()), ::testing::Contains("Could not load contb.ttf"));
    // Keys reach only a selected row, so without this the value would stay 0 whether or not the
    // font had loaded.
    row.m_selected = true;
    key(row, sf::Keyboard::Right);
    EXPECT_EQ(row.m_value, 1u);
}

}  // namespace
