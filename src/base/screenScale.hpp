#pragma once
// How a size laid out for the 800 x 600 design follows the real screen. Every screen and object
// asks this one type instead of dividing by 800 or 600 itself, so the rule lives in one place.

#include <SFML/System/Vector2.hpp>

namespace korvane {

class screenScale {
public:
    // The design's own screen.
    static constexpr float kDesignWidth = 800.f;
    static constexpr float kDesignHeight = 600.f;

    // The scales of a screen `size` pixels wide and high.
    explicit screenScale(sf::Vector2f size);
    // The scales of the desktop the game fills (base/platform.hpp): what every screen lays out for.
    static screenScale ofDesktop();

    sf::Vector2f size() const { return m_size; }
    // Width / 800: places and spreads across the screen.
    float width() const { return m_width; }
    // Height / 600: places and spreads down the screen.
    float height() const { return m_height; }
    // The smaller of the two: how much the screen's bounding axis grew.
    float bound() const { return m_bound; }
    // What texts, bars, icons and pictures grow by: the width's scale, but at most 4/3 of the
    // height's, which is what a 16:9 screen gives. Up to 16:9 this is the design stretched by
    // the width; a wider screen keeps the 16:9 sizes instead of outgrowing its height, and a
    // narrower one (4:3, portrait) is bounded by its width anyway.
    float stretch() const { return m_stretch; }

private:
    sf::Vector2f m_size;
    float m_width;
    float m_height;
    float m_bound;
    float m_stretch;
};

// A character size laid out for 800 x 600, grown by `scale`: the text is drawn at its size
// on screen instead of being scaled up from a small one.
unsigned stretchedCharacterSize(unsigned size, float scale);

}  // namespace korvane
