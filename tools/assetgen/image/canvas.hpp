#pragma once
// A small RGBA drawing surface for the game's pixel art: shapes filled through a shading
// callback, pixel grids, outlines and mirroring, saved as PNG through sf::Image.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

static_assert(sizeof(rgba) == 4, "pixels are handed to sf::Image as packed RGBA bytes");

constexpr rgba kClear{0, 0, 0, 0};

rgba opaque(std::uint32_t hex);  // 0xRRGGBB, alpha 255
rgba withAlpha(rgba colour, int alpha);
rgba mix(rgba from, rgba to, float t);   // linear blend of all four channels
rgba scaled(rgba colour, float factor);  // brighter above 1, darker below

// A light-to-dark list of shades of one material; shade(t) picks the band for t in 0..1,
// so smooth lighting comes out as the hard bands of hand-made pixel art.
struct ramp {
    std::vector<rgba> shades;  // darkest first
    rgba shade(float t) const;
};

struct point {
    float x = 0, y = 0;
};

// Gives the colour of pixel (x, y) of a filled shape; returning alpha 0 leaves it untouched.
using shader = std::function<rgba(int x, int y)>;

class canvas {
public:
    canvas() = default;
    canvas(int width, int height, rgba fill = kClear);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    rgba at(int x, int y) const;
    void set(int x, int y, rgba colour);
    void blend(int x, int y, rgba colour);  // source-over

    void fillRect(int x, int y, int w, int h, rgba colour);
    void fillRect(int x, int y, int w, int h, const shader& paint);
    void fillEllipse(float cx, float cy, float rx, float ry, const shader& paint);
    void fillEllipse(float cx, float cy, float rx, float ry, rgba colour);
    void fillPolygon(const std::vector<point>& corners, const shader& paint);
    void fillPolygon(const std::vector<point>& corners, rgba colour);
    void line(float x0, float y0, float x1, float y1, rgba colour);
    void cutPolygon(const std::vector<point>& corners);  // makes the inside fully clear
    void cutEllipse(float cx, float cy, float rx, float ry);
    // Shades a vertical cylinder (x from left to left + w): lit from the left, dark on the right.
    void shadedColumn(int left, int top, int w, int h, const ramp& material);

    // Lit like a ball: light from the upper left, banded by the ramp, with a specular dot.
    void shadedBall(float cx, float cy, float rx, float ry, const ramp& material, bool highlight = true);
    // A polygon shaded by a vertical gradient with lit top-left and dark bottom-right rims.
    void shadedPolygon(const std::vector<point>& corners, const ramp& material);

    // Draws rows of characters, each looked up in the palette (' ' and '.' stay clear).
    void drawGrid(int x, int y, const std::vector<std::string>& rows, const std::function<rgba(char)>& palette);

    // Adds a one-pixel rim around the opaque pixels, in `colour` (8-neighbourhood when
    // `corners` is set, else 4).
    void outline(rgba colour, bool corners = false);
    void mirrorLeftToRight();  // the right half becomes the left half's mirror
    void flipHorizontally();
    void blit(const canvas& source, int x, int y);
    canvas region(int x, int y, int w, int h) const;
    canvas scaledNearest(float factor) const;  // as a texture drawn without smoothing
    canvas tinted(rgba colour) const;          // multiply, like an sf::Sprite colour

    bool save(const std::string& path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<rgba> m_pixels;
};

}  // namespace assetgen
