/*
 * Checks that laying a translucent colour over a finished picture can be replaced by changing the
 * colours drawn. One test compares throughOverlay with exact results; the other renders a scene
 * both ways and compares the pixels. Both ways share one render function, so they differ only in
 * where the overlay is applied.
 */
#include "effects/overlay.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace korvane {
namespace {

struct overlayCase {
    sf::Color colour;
    sf::Color overlay;
    sf::Color seen;
};

TEST(Overlay, AColourShowsMixedWithTheOverlayByItsAlpha) {
    const overlayCase cases[] = {
        {{200, 100, 50, 77}, sf::Color::Transparent, {200, 100, 50, 77}},  // nothing laid over
        {{200, 100, 50, 77}, {0, 0, 0, 255}, {0, 0, 0, 77}},               // an opaque veil
        {{255, 255, 255, 255}, {0, 0, 0, 1}, {254, 254, 254, 255}},        // the menu's settled veil
        {{0, 0, 0, 255}, {255, 150, 0, 200}, {200, 118, 0, 255}},          // black under the backdrop
        {{255, 255, 255, 100}, {255, 150, 0, 200}, {255, 173, 55, 100}},   // a white star under it
    };
    // The match is exact, so the rounding counts: for the white star, green is (255 * 55 + 150 *
    // 200) / 255 = 172.6, which must become 173. Alpha stays that of the colour, not of the
    // overlay.
    for (const overlayCase& c : cases) EXPECT_EQ(throughOverlay(c.colour, c.overlay), c.seen);
}

// Soft white discs of several colours, overlapping, blended over a background, then a
// translucent colour over the whole target; and the same drawn as they show through it.
sf::Image render(sf::Color background, sf::Color overlay, bool folded) {
    sf::Image disc;
    disc.create(16, 16, sf::Color::Transparent);
    for (unsigned y = 0; y < 16; ++y) {
        for (unsigned x = 0; x < 16; ++x) {
            const float distance = std::hypot(x - 7.5f, y - 7.5f);
            // Opaque up to 7 pixels from the centre, then fading to nothing at 8; at 7.5 it is
            // half.
            const float alpha = std::clamp(8.f - distance, 0.f, 1.f) * 255.f;
            // Pixels outside the disc are made white too, with alpha zero, so smoothing at the
            // edge blends in no dark colour.
            disc.setPixel(x, y, sf::Color(255, 255, 255, static_cast<sf::Uint8>(alpha)));
        }
    }
    sf::Texture texture;
    EXPECT_TRUE(texture.loadFromImage(disc));
    texture.setSmooth(true);

    sf::RenderTexture target;
    EXPECT_TRUE(target.create(64, 48));
    // The overlay would cover the bare background as well, so that has to be folded too.
    target.clear(folded ? throughOverlay(background, overlay) : background);
    const sf::Color colours[] = {{255, 255, 255, 255}, {0, 0, 255, 100}, {149, 69, 53, 255}};
    for (int i = 0; i < 9; ++i) {
        sf::Sprite sprite(texture);
        sprite.setPosition(4.f + 5.3f * i, 6.f + 3.1f * (i % 4));
        sprite.setScale(1.f + 0.2f * (i % 3), 1.f + 0.2f * (i % 3));
        const sf::Color colour = colours[i % 3];
        // The sprite's colour multiplies the texture. As the disc is white, the folded colour
        // comes through unchanged, and its kept alpha still weighs the disc against what lies
        // beneath.
        sprite.setColor(folded ? throughOverlay(colour, overlay) : colour);
        target.draw(sprite);
    }
    // Drawn last, since it must cover the background and all nine discs.
    if (!folded) {
        sf::RectangleShape cover(sf::Vector2f(64.f, 48.f));
        cover.setFillColor(overlay);
        target.draw(cover);
    }
    target.display();
    return target.getTexture().copyToImage();
}

TEST(Overlay, LayersDrawnThroughItLookAsLayersUnderIt) {
    const sf::Color overlays[] = {{0, 0, 0, 1}, {0, 0, 0, 128}, {255, 150, 0, 200}};
    for (const sf::Color overlay : overlays) {
        const sf::Image under = render(sf::Color::Black, overlay, false);
        const sf::Image through = render(sf::Color::Black, overlay, true);
        // The largest difference in any single colour channel over the whole picture, so one bad
        // pixel is enough to fail.
        int worst = 0;
        for (unsigned y = 0; y < 48; ++y) {
            for (unsigned x = 0; x < 64; ++x) {
                const sf::Color a = under.getPixel(x, y);
                const sf::Color b = through.getPixel(x, y);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        // Only rounding: each blend rounds to whole levels in its own order.
        EXPECT_LE(worst, 2) << static_cast<int>(overlay.a);
    }
}

}  // namespace
}  // namespace korvane
