/*
 * Drives a button with made-up pointer positions and events, then reads its public members and its
 * rendered pixels. In most tests feed sets the pointer and passes one event to update, which moves
 * m_state and, for schemes 0 to 3, rebuilds the box, the caption and its shadow. Several tests
 * therefore compare the values before the first update with those after it. An update with the
 * pointer outside and an unrelated key serves as a plain rebuild that leaves the button idle.
 */
#include "gui/button.hpp"

#include "base/platform.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/RenderTexture.hpp>

#include <optional>
#include <vector>

namespace {

using namespace korvane::testing;

// The font is loaded once and lives until the program ends, because a text object keeps a pointer
// to its font. The load result is static too, so a failed load is reported on each call, not just
// in the first test.
const sf::Font& captionFont() {
    static sf::Font font;
    static const bool loaded = font.loadFromFile(KORVANE_GAME_DIR "/fonts/contb.ttf");
    EXPECT_TRUE(loaded);
    return font;
}

class ButtonTest : public ::testing::Test {
protected:
    // Drops the pointer position after each test, so that it does not carry over into the next
    // one.
    void TearDown() override { korvane::overridePointerPosition(std::nullopt); }

    // Puts the pointer at p and feeds the event to the button.
    void feed(gui::button& widget, sf::Vector2i p, const sf::Event& event) {
        // The pointer must be set before update, so that the button sees the new position while it
        // handles the event.
        korvane::overridePointerPosition(p);
        widget.update(event, testWindow());
    }
};

// A button whose box is an exact rectangle from (150, 80) to (250, 120). Scheme 4 keeps the
// box as it is given, so the edges are whole pixels.
gui::button exactBox(int scheme) {
    gui::button widget("Go", captionFont(), {200.f, 100.f}, scheme);
    widget.m_box = sf::ConvexShape(4);
    widget.m_box.setPoint(0, {0.f, 0.f});
    widget.m_box.setPoint(1, {100.f, 0.f});
    widget.m_box.setPoint(2, {100.f, 40.f});
    widget.m_box.setPoint(3, {0.f, 40.f});
    // The origin is the middle of the 100 x 40 shape, so the corner (0, 0) lands at (200 - 50, 100
    // - 20) = (150, 80).
    widget.m_box.setOrigin(50.f, 20.f);
    widget.m_box.setPosition(200.f, 100.f);
    return widget;
}

struct pointerStep {
    sf::Vector2i pointer;
    sf::Event event;
};

// The expected m_state after the last step: 0 is idle, 1 hovered, 2 pressed and 3 latched. State 3
// is expected only of cases with latching set.
struct stateCase {
    const char* name;
    bool latching;
    std::vector<pointerStep> steps;
    int expected;
};

const sf::Vector2i kInside{200, 100};
const sf::Vector2i kOutside{20, 20};

class ButtonStateTest : public ButtonTest, public ::testing::WithParamInterface<stateCase> {};

TEST_P(ButtonStateTest, FollowsPointerAndLeftButton) {
    const stateCase& c = GetParam();
    gui::button widget("Press me", captionFont(), {200.f, 100.f}, 0);
    widget.m_latching = c.latching;
    for (const pointerStep& step : c.steps) feed(widget, step.pointer, step.event);
    EXPECT_EQ(widget.m_state, c.expected);
}

// A press lasts until the left button is released, whatever the pointer does during key events,
// and the release then gives 1 inside or 0 outside. A latching button goes to 3 on the press
// itself and leaves it here by a left press outside, not by a move or a release. The names become
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ButtonStateTest,
    ::testing::Values(
        stateCase{"HoverInside", false, {{kInside, mouseMoved(200, 100)}}, 1},
        stateCase{"MoveOutAgain", false, {{kInside, mouseMoved(200, 100)}, {kOutside, mouseMoved(20, 20)}}, 0},
        stateCase{"PressInside", false, {{kInside, mousePressed(sf::Mouse::Left, 200, 100)}}, 2},
        stateCase{"PressPersistsThroughOtherEvents",
                  false,
                  {{kInside, mousePressed(sf::Mouse::Left, 200, 100)},
                   {kInside, keyPressed(sf::Keyboard::A)},
                   {kOutside, keyReleased(sf::Keyboard::A)}},
                  2},
        stateCase{
            "ReleaseOutsideWithoutMove",
            false,
            {{kInside, mousePressed(sf::Mouse::Left, 200, 100)}, {kOutside, mouseReleased(sf::Mouse::Left, 20, 20)}},
            0},
        stateCase{
            "ReleaseInsideHovers",
            false,
            {{kInside, mousePressed(sf::Mouse::Left, 200, 100)}, {kInside, mouseReleased(sf::Mouse::Left, 200, 100)}},
            1},
        stateCase{"RightPressIgnored",
                  false,
                  {{kInside, mouseMoved(200, 100)}, {kInside, mousePressed(sf::Mouse::Right, 200, 100)}},
                  1},
        stateCase{
            "RightReleaseIgnored",
            false,
            {{kInside, mousePressed(sf::Mouse::Left, 200, 100)}, {kOutside, mouseReleased(sf::Mouse::Right, 20, 20)}},
            2},
        stateCase{"LatchAtOnce", true, {{kInside, mousePressed(sf::Mouse::Left, 200, 100)}}, 3},
        stateCase{"LatchHoldsThroughMovesAndReleases",
                  true,
                  {{kInside, mousePressed(sf::Mouse::Left, 200, 100)},
                   {kOutside, mouseMoved(20, 20)},
                   {kOutside, mouseReleased(sf::Mouse::Left, 20, 20)},
                   {kInside, mouseMoved(200, 100)}},
                  3},
        stateCase{
            "PressOutsideUnlatches",
            true,
            {{kInside, mousePressed(sf::Mouse::Left, 200, 100)}, {kOutside, mousePressed(sf::Mouse::Left, 20, 20)}},
            0}),
    [](const ::testing::TestParamInfo<stateCase>& info) { return info.param.name; });

TEST_F(ButtonTest, EdgesOfTheBoxCountAsInside) {
    struct edgeCase {
        sf::Vector2i pointer;
        int expected;
    };
    // All four edges belong to the box: x from 150 to 250 and y from 80 to 120.
    // sf::FloatRect::contains leaves out the right and bottom edges, so a test built on it would
    // fail for (250, 120) and (150, 120).
    const edgeCase cases[] = {{{150, 80}, 1},  {{250, 120}, 1}, {{150, 120}, 1}, {{149, 100}, 0},
                              {{251, 100}, 0}, {{200, 79}, 0},  {{200, 121}, 0}};
    for (const edgeCase& c : cases) {
        // A new button for each case, so that no state carries over.
        gui::button widget = exactBox(4);
        feed(widget, c.pointer, mouseMoved(c.pointer.x, c.pointer.y));
        EXPECT_EQ(widget.m_state, c.expected) << c.pointer.x << "," << c.pointer.y;
    }
}

TEST_F(ButtonTest, BoxIsOneAndAHalfCaptionsTallUntilTheFirstUpdate) {
    gui::button widget("Caption", captionFont(), {400.f, 300.f}, 1);
    // Measured before the update as the common base: the constructor makes the box 1.5 times this
    // height and the first update 1.75 times.
    const float captionHeight = widget.m_label.getGlobalBounds().height;
    EXPECT_FLOAT_EQ(widget.m_box.getGlobalBounds().height, 1.5f * captionHeight);
    EXPECT_EQ(widget.m_shadow.getFillColor(), sf::Color::White);

    feed(widget, kOutside, keyPressed(sf::Keyboard::A));
    EXPECT_FLOAT_EQ(widget.m_box.getGlobalBounds().height, 1.75f * captionHeight);
    EXPECT_FLOAT_EQ(widget.m_size.y, 1.75f * captionHeight);
    EXPECT_EQ(widget.m_shadow.getFillColor(), sf::Color::Black);
    EXPECT_EQ(widget.m_shadow.getPosition(), widget.m_label.getPosition() + sf::Vector2f(3.f, 3.f));
    // The box is centred on m_position.
    const sf::FloatRect box = widget.m_box.getGlobalBounds();
    EXPECT_NEAR(box.left + 0.5f * box.width, 400.f, 0.01f);
    EXPECT_NEAR(box.top + 0.5f * box.height, 300.f, 0.01f);
}

TEST_F(ButtonTest, OverwrittenFillsSurviveTheRebuild) {
    gui::button widget("Up", captionFont(), {200.f, 100.f}, 0);
    // The fills are set after construction and each update picks one by state: idle, then hover,
    // then press. A rebuild that restored the scheme's own colours would fail here.
    widget.m_idleFill = sf::Color(100, 0, 0, 100);
    widget.m_hoverFill = sf::Color(255, 255, 255, 100);
    widget.m_pressFill = sf::Color(255, 150, 0, 200);
    feed(widget, kOutside, mouseMoved(20, 20));
    EXPECT_EQ(widget.m_box.getFillColor(), widget.m_idleFill);
    feed(widget, kInside, mouseMoved(200, 100));
    EXPECT_EQ(widget.m_box.getFillColor(), widget.m_hoverFill);
    feed(widget, kInside, mousePressed(sf::Mouse::Left, 200, 100));
    EXPECT_EQ(widget.m_box.getFillColor(), widget.m_pressFill);
}

// Renders the button alone on black and tells whether any pixel was lit.
bool drawsAnything(const gui::button& widget) {
    // One canvas serves all calls, so it must be cleared each time or an earlier button would
    // count as drawn.
    static sf::RenderTexture canvas;
    static const bool created = canvas.create(400, 200);
    EXPECT_TRUE(created);
    canvas.clear(sf::Color::Black);
    canvas.draw(widget);
    // Completes the drawing; the texture must not be read before this.
    canvas.display();
    const sf::Image image = canvas.getTexture().copyToImage();
    for (unsigned y = 0; y < image.getSize().y; ++y)
        for (unsigned x = 0; x < image.getSize().x; ++x)
            if (image.getPixel(x, y) != sf::Color::Black) return true;
    return false;
}

TEST_F(ButtonTest, OnlySchemesZeroToThreeAreRebuiltAndDrawn) {
    struct schemeCase {
        int scheme;
        bool shown;
    };
    // 0 and 3 are the ends of the visible range, 4 and -1 its nearest neighbours outside. The
    // state follows the pointer for all four, so an undrawn button still reacts; a changed
    // m_size.y shows that a rebuild took place.
    for (const schemeCase c : {schemeCase{0, true}, schemeCase{3, true}, schemeCase{4, false}, schemeCase{-1, false}}) {
        gui::button widget("Shown?", captionFont(), {200.f, 100.f}, c.scheme);
        const float heightBefore = widget.m_size.y;
        feed(widget, kInside, mouseMoved(200, 100));
        EXPECT_EQ(widget.m_state, 1) << c.scheme;
        EXPECT_EQ(widget.m_size.y != heightBefore, c.shown) << c.scheme;
        EXPECT_EQ(drawsAnything(widget), c.shown) << c.scheme;
    }
}

TEST_F(ButtonTest, PlaceholderIsHarmlessToUpdateAndDraw) {
    gui::button placeholder;
    // Repeats the press so that updates after the first are covered too. A default button must not
    // latch.
    for (int i = 0; i < 3; ++i) feed(placeholder, kInside, mousePressed(sf::Mouse::Left, 200, 100));
    EXPECT_FALSE(drawsAnything(placeholder));
    EXPECT_NE(placeholder.m_state, 3);
}

TEST_F(ButtonTest, OffsetHoldsForVisibleSchemesAndCreepsForOthers) {
    struct offsetCase {
        int scheme;
        float perUpdate;  // how far the caption moves on each further update
    };
    // With an offset of 4, scheme 3 stays at base + 4 on all three updates, while scheme 7 reaches
    // base + 4, + 8 and + 12. The shadow keeps its 3 pixels below the caption in both.
    for (const offsetCase c : {offsetCase{3, 0.f}, offsetCase{7, 4.f}}) {
        gui::button widget("Moving", captionFont(), {200.f, 100.f}, c.scheme);
        feed(widget, kOutside, keyPressed(sf::Keyboard::A));
        // Taken after one update, which has already placed the caption, and before the offset is
        // set.
        const float base = widget.m_label.getPosition().y;
        widget.m_offset = {0.f, 4.f};
        for (int update = 1; update <= 3; ++update) {
            feed(widget, kOutside, keyPressed(sf::Keyboard::A));
            EXPECT_FLOAT_EQ(widget.m_label.getPosition().y, base + 4.f + (update - 1) * c.perUpdate) << c.scheme;
            EXPECT_FLOAT_EQ(widget.m_shadow.getPosition().y - widget.m_label.getPosition().y, 3.f) << c.scheme;
        }
    }
}

TEST_F(ButtonTest, ScaleAppliesToAllPartsWithoutAccumulating) {
    gui::button widget("Big", captionFont(), {200.f, 100.f}, 0);
    widget.m_scale = {2.f, 2.f};
    // The first update measures the unscaled caption; from the second on the scaled one.
    feed(widget, kOutside, keyPressed(sf::Keyboard::A));
    feed(widget, kOutside, keyPressed(sf::Keyboard::A));
    // The second update is the baseline, as the first still used the unscaled caption. If the
    // scale built up, the third would differ.
    const sf::Vector2f labelAfterSecond = widget.m_label.getPosition();
    const sf::Vector2f sizeAfterSecond = widget.m_size;
    feed(widget, kOutside, keyPressed(sf::Keyboard::A));
    // The casts give the list one element type, which the loop needs to deduce it from a box and
    // two texts.
    for (const sf::Transformable* part :
         {static_cast<const sf::Transformable*>(&widget.m_box), static_cast<const sf::Transformable*>(&widget.m_label),
          static_cast<const sf::Transformable*>(&widget.m_shadow)})
        EXPECT_EQ(part->getScale(), sf::Vector2f(2.f, 2.f));
    EXPECT_EQ(widget.m_box.getPosition(), sf::Vector2f(200.f, 100.f));
    EXPECT_EQ(widget.m_label.getPosition(), labelAfterSecond);
    EXPECT_EQ(widget.m_size, sizeAfterSecond);
}

TEST_F(ButtonTest, CharacterSizeMakesABoxOfThreeCaptionHeights) {
    gui::button widget("Size", captionFont(), {200.f, 100.f}, 0);
    widget.setCharacterSize(12);
    // Measured after the size change, since the new height is three times the new caption, not the
    // old one.
    const sf::FloatRect caption = widget.m_label.getGlobalBounds();
    EXPECT_EQ(widget.m_characterSize, 12u);
    EXPECT_EQ(widget.m_shadow.getCharacterSize(), 12u);
    EXPECT_FLOAT_EQ(widget.m_size.y, 3.f * caption.height);
    // setCharacterSize leaves the box at the origin. The next update moves it to the button's
    // position, so one must follow before the box is used on screen.
    EXPECT_EQ(widget.m_box.getPosition(), sf::Vector2f(0.f, 0.f));
    feed(widget, kOutside, keyPressed(sf::Keyboard::A));
    EXPECT_EQ(widget.m_box.getPosition(), sf::Vector2f(200.f, 100.f));
}

TEST_F(ButtonTest, NewStringIsCopiedToTheShadowUntilTheNextUpdate) {
    gui::button widget("Old", captionFont(), {200.f, 100.f}, 2);
    feed(widget, kOutside, keyPressed(sf::Keyboard::A));
    const float widthBefore = widget.m_size.x;
    // Only the texts change at once. The shadow lies exactly on the caption in white and the box
    // keeps its old width until an update rebuilds them.
    widget.setString("A much longer caption");
    EXPECT_EQ(widget.m_shadow.getString(), widget.m_label.getString());
    EXPECT_EQ(widget.m_shadow.getPosition(), widget.m_label.getPosition());
    EXPECT_EQ(widget.m_shadow.getFillColor(), sf::Color::White);
    EXPECT_EQ(widget.m_size.x, widthBefore);
    feed(widget, kOutside, keyPressed(sf::Keyboard::A));
    EXPECT_GT(widget.m_size.x, widthBefore);
    EXPECT_EQ(widget.m_shadow.getFillColor(), sf::Color::Black);
}

}  // namespace
