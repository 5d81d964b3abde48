/*
 * Keeps a grid of RGBA pixels with straight (not premultiplied) alpha and draws on it without
 * anti-aliasing. The flat-colour fills wrap their colour in a callback and share the loops of the
 * callback versions, and the shaded shapes do the same with a callback that turns position into
 * light and light into a ramp band. Painted pixels end in blend, which composites, while cuts,
 * outlines and mirroring use set, which overwrites. Both ignore positions off the canvas and at
 * reads them as clear, so shapes may hang over an edge.
 */
#include "image/canvas.hpp"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Rounds first and clamps before narrowing, since the cast alone would wrap: 270 becomes 255
// rather than 14, and -3 becomes 0.
std::uint8_t clampByte(float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

rgba maskColour() { return {255, 255, 255, 255}; }

// The light every shaded shape shares: from the upper left, towards the viewer.
constexpr float kLightX = -0.45f, kLightY = -0.6f, kLightZ = 0.66f;

}  // namespace

rgba opaque(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex),
            255};
}

rgba withAlpha(rgba colour, int alpha) {
    colour.a = clampByte(static_cast<float>(alpha));
    return colour;
}

// t is not limited to 0..1: going from 100 to 200, 0.25 gives 125 and 1.5 gives 250, and results
// past a byte's range are clamped.
rgba mix(rgba from, rgba to, float t) {
    auto lerp = [t](std::uint8_t a, std::uint8_t b) { return clampByte(a + (b - a) * t); };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

rgba scaled(rgba colour, float factor) {
    return {clampByte(colour.r * factor), clampByte(colour.g * factor), clampByte(colour.b * factor), colour.a};
}

// The upper limit just below 1 keeps the index inside the list. With five shades, t = 0.5 picks
// index 2 and t = 1 gives 4.9995, so index 4. An empty ramp gives clear, which blend skips.
rgba ramp::shade(float t) const {
    if (shades.empty()) return kClear;
    const float clamped = std::clamp(t, 0.f, 0.9999f);
    return shades[static_cast<std::size_t>(clamped * static_cast<float>(shades.size()))];
}

canvas::canvas(int width, int height, rgba fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width * height), fill) {}

rgba canvas::at(int x, int y) const {
    return inside(x, y) ? m_pixels[static_cast<std::size_t>(y * m_width + x)] : kClear;
}

// Replaces the pixel, alpha included, so it can erase with kClear where blend would do nothing.
void canvas::set(int x, int y, rgba colour) {
    if (inside(x, y)) m_pixels[static_cast<std::size_t>(y * m_width + x)] = colour;
}

void canvas::blend(int x, int y, rgba colour) {
    if (!inside(x, y) || colour.a == 0) return;
    const rgba below = at(x, y);
    const float sa = colour.a / 255.f;
    const float da = below.a / 255.f;
    // The division by outA turns the weighted sum back into straight colour. For example, 200 over
    // 100, both at alpha 128, gives an outA of about 0.752, a channel of 167 and a stored alpha of
    // 192.
    const float outA = sa + da * (1 - sa);
    if (outA <= 0) return;
    auto channel = [&](std::uint8_t s, std::uint8_t d) { return clampByte((s * sa + d * da * (1 - sa)) / outA); };
    set(x, y,
        {channel(colour.r, below.r), channel(colour.g, below.g), channel(colour.b, below.b), clampByte(outA * 255)});
}

void canvas::fillRect(int x, int y, int w, int h, rgba colour) {
    fillRect(x, y, w, h, [colour](int, int) { return colour; });
}

void canvas::fillRect(int x, int y, int w, int h, const shader& paint) {
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) blend(column, row, paint(column, row));
}

void canvas::fillEllipse(float cx, float cy, float rx, float ry, const shader& paint) {
    const int top = static_cast<int>(std::floor(cy - ry)), bottom = static_cast<int>(std::ceil(cy + ry));
    const int left = static_cast<int>(std::floor(cx - rx)), right = static_cast<int>(std::ceil(cx + rx));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // Tests the pixel's centre, hence the 0.5. With cx = 8 and rx = 8, columns 0 to 15
            // pass at the middle row and column 16 fails, so a whole-number centre gives an even,
            // symmetric width.
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.f) blend(x, y, paint(x, y));
        }
}

void canvas::fillEllipse(float cx, float cy, float rx, float ry, rgba colour) {
    fillEllipse(cx, cy, rx, ry, [colour](int, int) { return colour; });
}

namespace {

// Even-odd test: counts the edges crossed to the right of the point, flipping the answer at each
// one, so doubly covered areas of a self-crossing outline count as outside. Comparing with > on
// both ends counts a shared corner once and skips horizontal edges, which would otherwise divide
// by zero.
bool insidePolygon(const std::vector<point>& corners, float x, float y) {
    bool in = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const point& a = corners[i];
        const point& b = corners[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

void canvas::fillPolygon(const std::vector<point>& corners, const shader& paint) {
    if (corners.size() < 3) return;
    float top = corners[0].y, bottom = top, left = corners[0].x, right = left;
    for (const point& corner : corners) {
        top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
        left = std::min(left, corner.x), right = std::max(right, corner.x);
    }
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y)
        for (int x = static_cast<int>(std::floor(left)); x <= static_cast<int>(std::ceil(right)); ++x)
            if (insidePolygon(corners, x + 0.5f, y + 0.5f)) blend(x, y, paint(x, y));
}

void canvas::fillPolygon(const std::vector<point>& corners, rgba colour) {
    fillPolygon(corners, [colour](int, int) { return colour; });
}

// Takes one step per pixel of the longer axis, plus one for the end point, so the line has no
// gaps. From (0, 0) to (4, 2) that is five steps, with y at 0, 0, 1, 1, 2.
void canvas::line(float x0, float y0, float x1, float y1, rgba colour) {
    const int steps = static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
    for (int i = 0; i < steps; ++i) {
        const float t = steps == 1 ? 0.f : static_cast<float>(i) / static_cast<float>(steps - 1);
        blend(static_cast<int>(std::floor(x0 + (x1 - x0) * t)), static_cast<int>(std::floor(y0 + (y1 - y0) * t)),
              colour);
    }
}

// Draws the shape on a mask first, so the cut removes exactly the pixels fillPolygon would paint
// for the same corners. Filling with kClear directly would change nothing, as blend skips alpha 0.
void canvas::cutPolygon(const std::vector<point>& corners) {
    canvas mask(m_width, m_height);
    mask.fillPolygon(corners, maskColour());
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (mask.at(x, y).a != 0) set(x, y, kClear);
}

void canvas::cutEllipse(float cx, float cy, float rx, float ry) {
    canvas mask(m_width, m_height);
    mask.fillEllipse(cx, cy, rx, ry, maskColour());
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (mask.at(x, y).a != 0) set(x, y, kClear);
}

// n runs from -1 at the left edge to 1 at the right, and the square root is the part of the
// surface normal facing the viewer. The ramp position is about 0.74 at the left edge, peaks near
// 0.97 at n = -0.56, is 0.88 in the middle and falls to 0.16 at the right.
void canvas::shadedColumn(int left, int top, int w, int h, const ramp& material) {
    const float radius = w / 2.f, centre = left + radius;
    fillRect(left, top, w, h, [&](int x, int) {
        const float n = (x + 0.5f - centre) / radius;
        const float light = n * kLightX + std::sqrt(std::max(0.f, 1.f - n * n)) * kLightZ;
        return material.shade(0.45f + 0.65f * light);
    });
}

void canvas::shadedBall(float cx, float cy, float rx, float ry, const ramp& material, bool highlight) {
    fillEllipse(cx, cy, rx, ry, [&](int x, int y) {
        const float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
        const float nz = std::sqrt(std::max(0.f, 1.f - nx * nx - ny * ny));
        const float light = nx * kLightX + ny * kLightY + nz * kLightZ;
        // The light vector is almost of length 1, so light peaks just under 1 where the surface
        // faces it, and 0.93 leaves a small spot at the upper left. The ramp needs at least one
        // shade when the highlight is on.
        if (highlight && light > 0.93f) return scaled(material.shades.back(), 1.35f);
        return material.shade(0.5f + 0.6f * light);
    });
}

void canvas::shadedPolygon(const std::vector<point>& corners, const ramp& material) {
    float top = corners[0].y, bottom = top;
    for (const point& corner : corners) top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    // At least 1, so a flat polygon does not divide by zero in the gradient.
    const float span = std::max(1.f, bottom - top);
    fillPolygon(corners, [&](int x, int y) {
        const float px = x + 0.5f, py = y + 0.5f;
        float t = 0.85f - 0.5f * (py - top) / span;
        // A pixel whose left or upper neighbour lies outside is on the lit rim, and one whose
        // right or lower neighbour does is on the dark rim. Halfway down, the body is at 0.6 and
        // the rims at 0.9 and 0.25. Parts one pixel thin get both changes, a net -0.05.
        if (!insidePolygon(corners, px - 1, py) || !insidePolygon(corners, px, py - 1)) t += 0.3f;
        if (!insidePolygon(corners, px + 1, py) || !insidePolygon(corners, px, py + 1)) t -= 0.35f;
        return material.shade(t);
    });
}

void canvas::drawGrid(int x, int y, const std::vector<std::string>& rows, const std::function<rgba(char)>& palette) {
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const char symbol = rows[row][column];
            if (symbol == ' ' || symbol == '.') continue;
            blend(x + static_cast<int>(column), y + static_cast<int>(row), palette(symbol));
        }
}

void canvas::outline(rgba colour, bool corners) {
    // Neighbours are read from a copy, because rim pixels set during the pass would otherwise
    // count as opaque and the rim would keep growing. The shape needs a clear pixel of margin,
    // since a rim beyond the edge is dropped.
    const canvas before = *this;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            if (before.at(x, y).a >= 128) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    if ((dx == 0 && dy == 0) || (!corners && dx != 0 && dy != 0)) continue;
                    touches = before.at(x + dx, y + dy).a >= 128;
                }
            if (touches) set(x, y, colour);
        }
}

// Works in place because the columns read and written never overlap. In an odd width the middle
// column stays: with 5, columns 0 and 1 go to 4 and 3.
void canvas::mirrorLeftToRight() {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width / 2; ++x) set(m_width - 1 - x, y, at(x, y));
}

void canvas::flipHorizontally() {
    const canvas before = *this;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) set(x, y, before.at(m_width - 1 - x, y));
}

void canvas::blit(const canvas& source, int x, int y) {
    for (int row = 0; row < source.height(); ++row)
        for (int column = 0; column < source.width(); ++column) blend(x + column, y + row, source.at(column, row));
}

// Copies with set, so alpha is kept exactly; any part of the rectangle outside this canvas comes
// out clear.
canvas canvas::region(int x, int y, int w, int h) const {
    canvas part(w, h);
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column) part.set(column, row, at(x + column, y + row));
    return part;
}

canvas canvas::scaledNearest(float factor) const {
    const int w = static_cast<int>(std::lround(m_width * factor));
    const int h = static_cast<int>(std::lround(m_height * factor));
    canvas bigger(w, h);
    // Goes from each target pixel back to its source, measured at the centre. At factor 2, target
    // columns 0 and 1 map to 0.25 and 0.75, both source column 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bigger.set(x, y, at(static_cast<int>((x + 0.5f) / factor), static_cast<int>((y + 0.5f) / factor)));
    return bigger;
}

canvas canvas::tinted(rgba colour) const {
    canvas copy = *this;
    for (rgba& pixel : copy.m_pixels) {
        // A factor of 255 keeps the channel unchanged, and other results round down: 200 times 128
        // gives 100. Alpha is multiplied too, so a tint can also fade.
        pixel.r = static_cast<std::uint8_t>(pixel.r * colour.r / 255);
        pixel.g = static_cast<std::uint8_t>(pixel.g * colour.g / 255);
        pixel.b = static_cast<std::uint8_t>(pixel.b * colour.b / 255);
        pixel.a = static_cast<std::uint8_t>(pixel.a * colour.a / 255);
    }
    return copy;
}

bool canvas::save(const std::string& path) const {
    // The pixels go over as raw bytes, row by row from the top, which relies on rgba being exactly
    // four bytes in r, g, b, a order. The path's extension selects the format.
    sf::Image image;
    image.create(static_cast<unsigned>(m_width), static_cast<unsigned>(m_height),
                 reinterpret_cast<const sf::Uint8*>(m_pixels.data()));
    return image.saveToFile(path);
}

}  // namespace assetgen
