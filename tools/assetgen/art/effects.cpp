// Explosion strip, the boss's drip particle, the info screen's spinner and star tile.

#include "art/art.hpp"
#include "art/palette.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace assetgen {

using namespace palette;

namespace {

constexpr float kPi = 3.14159265f;

// Ordered dithering threshold in 0..1 for fading pixel art without soft alpha.
float bayer4(int x, int y) {
    // Each of 0 to 15 occurs once and the added half keeps results between 0.03 and 0.97, so a
    // limit of 1 passes every pixel and a limit of 0 passes none.
    static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kMatrix[y & 3][x & 3] + 0.5f) / 16.f;
}

// From cold smoke to white heat.
const ramp kBlast{{opaque(0x2a2028), opaque(0x54403e), opaque(0x8a2412), opaque(0xd04010), opaque(0xf88a18),
                   opaque(0xffd040), opaque(0xfff8d8)}};

}  // namespace

canvas explosionStrip() {
    constexpr int kFrames = 9, kWidth = 24, kHeight = 25;
    canvas strip(kWidth * kFrames, kHeight);
    // The fixed seed repeats the same burst on each run. Lobes draw before sparks, so adding or
    // moving a call to unit changes the values after it.
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    float lobes[7];
    for (float& lobe : lobes) lobe = unit(random) * 2 * kPi;
    struct spark {
        float angle, speed;
    };
    std::vector<spark> sparks(10);
    for (spark& s : sparks) s = {unit(random) * 2 * kPi, 0.7f + 0.6f * unit(random)};

    for (int frame = 0; frame < kFrames; ++frame) {
        const float t = static_cast<float>(frame) / (kFrames - 1);  // 0 flash .. 1 gone
        // The square root makes the burst grow fast and then slow: 2.5 at frame 0, 7.25 at frame
        // 2, 12 at frame 8, which is half the frame's width.
        const float radius = 2.5f + 9.5f * std::sqrt(t);
        const float hollow = t > 0.45f ? radius * (t - 0.45f) * 1.5f : 0.f;
        const float heat = 1.f - t;
        canvas burst(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float dx = x + 0.5f - 12.f, dy = y + 0.5f - 12.5f;
                const float distance = std::sqrt(dx * dx + dy * dy);
                const float angle = std::atan2(dy, dx);
                // The edge stays between 0.64 and 1 times the radius. The factors on the angle
                // must be whole numbers, or the outline would break on the left, where atan2 jumps
                // from pi to -pi.
                float edge = radius * (0.82f + 0.1f * std::sin(5 * angle + lobes[0] + t * 3) +
                                       0.08f * std::sin(3 * angle + lobes[1]));
                if (distance >= edge || distance < hollow) continue;
                const float inner = 1.f - distance / edge;
                // Colour cools with time and towards the rim: the rim falls from 0.7 in frame 0 to
                // 0.22 in frame 7. The hot centre exceeds 1 at first, hence the clamp.
                const float value = std::clamp(0.15f + 0.55f * heat + 0.45f * inner * heat + 0.1f * inner, 0.f, 1.f);
                // The limit falls from 0.83 in frame 5, which drops 3 pixels in 16, to 0 in frame
                // 8, which drops them all and leaves the last frame empty.
                if (t > 0.55f && bayer4(x, y) > (1.f - t) / 0.45f) continue;  // thinning smoke
                burst.set(x, y, kBlast.shade(value));
            }
        // Sparks flying out, dimming as they go.
        if (frame > 0 && frame < kFrames - 1)
            for (const spark& s : sparks) {
                // In frame 7 the reach is up to 12.6 * 1.3 = 16.4 from a centre at 12, past the
                // frame's edge. Drawing on a separate burst keeps such sparks out of the
                // neighbouring frames.
                const float reach = (3.f + 11.f * t) * s.speed;
                const int x = static_cast<int>(12.f + std::cos(s.angle) * reach);
                const int y = static_cast<int>(12.5f + std::sin(s.angle) * reach);
                burst.set(x, y, kBlast.shade(0.95f - 0.6f * t));
            }
        strip.blit(burst, frame * kWidth, 0);
    }
    return strip;
}

canvas particle() {
    // White, so the boss's tint shows true; soft corners.
    canvas dot(3, 3);
    dot.fillRect(0, 0, 3, 3, withAlpha(kWhite, 150));
    dot.fillRect(1, 0, 1, 3, kWhite);
    dot.fillRect(0, 1, 3, 1, kWhite);
    for (int x : {0, 2})
        for (int y : {0, 2}) dot.set(x, y, withAlpha(kWhite, 70));
    return dot;
}

canvas spinner() {
    // Eight blades round a hub, brightening along the turn like a comet's tail.
    constexpr int kBlades = 8;
    canvas wheel(24, 24);
    for (int blade = 0; blade < kBlades; ++blade) {
        // Steps of 45 degrees, clockwise as y points down. Strength runs from 1/8 to 1, so the
        // largest blade, of radius 3, ends up beside the smallest, of radius 1.6.
        const float angle = 2 * kPi * blade / kBlades;
        const float strength = static_cast<float>(blade + 1) / kBlades;
        const float cx = 12.f + 8.f * std::cos(angle), cy = 12.f + 8.f * std::sin(angle);
        const float size = 1.4f + 1.6f * strength;
        wheel.fillEllipse(cx, cy, size, size, mix(opaque(0x3050a0), kWhite, strength));
    }
    wheel.fillEllipse(12.f, 12.f, 2.f, 2.f, opaque(0x90a8e0));
    return wheel;
}

canvas starTile() {
    constexpr int kWidth = 800, kHeight = 600;
    canvas sky(kWidth, kHeight);
    std::mt19937 random(20261215);
    std::uniform_real_distribution<float> unit(0.f, 1.f);

    // A faint nebula from wrapping value noise, so the tile joins itself on every side.
    auto latticeNoise = [&](int cellsX, int cellsY, std::uint32_t seed) {
        std::vector<float> lattice(static_cast<std::size_t>(cellsX * cellsY));
        std::mt19937 noiseRandom(seed);
        for (float& value : lattice) value = unit(noiseRandom);
        // The lattice and cell counts are captured by value because the returned function outlives
        // this call.
        return [lattice, cellsX, cellsY](float x, float y) {
            // With 4 cells across, x = 799 gives 3.995: cell 3, whose right neighbour, column 4,
            // wraps to column 0. That makes the right edge flow into the left.
            const float gx = x * cellsX / kWidth, gy = y * cellsY / kHeight;
            const int x0 = static_cast<int>(gx), y0 = static_cast<int>(gy);
            const float fx = gx - x0, fy = gy - y0;
            auto at = [&](int cx, int cy) {
                return lattice[static_cast<std::size_t>(((cy % cellsY) * cellsX) + (cx % cellsX))];
            };
            // The smoothed weights have zero slope at both ends of a cell, so no creases show
            // along the lattice lines.
            const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
            const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
            const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
            return top + (bottom - top) * sy;
        };
    };
    const auto broad = latticeNoise(4, 3, 7), middle = latticeNoise(8, 6, 11), fine = latticeNoise(20, 15, 13);
    const auto hue = latticeNoise(4, 3, 17);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float cloud = 0.55f * broad(x, y) + 0.3f * middle(x, y) + 0.15f * fine(x, y);
            // Cloud below 0.45 stays plain sky. A cloud of 0.65 gives density 0.44, which is
            // banded down to 0.4 and mixed in at 0.32.
            const float density = std::clamp((cloud - 0.45f) * 2.2f, 0.f, 1.f);
            const rgba deep = opaque(0x05040e);
            const rgba nebula = mix(opaque(0x3a1458), opaque(0x102a5a), hue(x, y));
            // Band the nebula into a few steps so it keeps the pixel-art look.
            const float banded = std::floor(density * 5.f) / 5.f;
            sky.set(x, y, mix(deep, nebula, banded * 0.8f));
        }

    auto wrappedSet = [&](int x, int y, rgba colour) {
        // A remainder keeps the sign of its left side, so -1 % 800 is -1; adding 800 and taking
        // the remainder again gives 799.
        sky.blend(((x % kWidth) + kWidth) % kWidth, ((y % kHeight) + kHeight) % kHeight, colour);
    };
    const rgba tints[] = {opaque(0xffffff), opaque(0xc8d8ff), opaque(0xfff0c8), opaque(0xffd0d0), opaque(0xd0fff0)};
    for (int star = 0; star < 1400; ++star) {
        const int x = static_cast<int>(unit(random) * kWidth), y = static_cast<int>(unit(random) * kHeight);
        // The product of two random numbers leans to small values, so dim stars outnumber bright
        // ones in the range 60 to 209.
        const int brightness = 60 + static_cast<int>(150 * unit(random) * unit(random));
        wrappedSet(x, y, withAlpha(tints[star % 5], brightness));
    }
    for (int star = 0; star < 90; ++star) {
        const int x = static_cast<int>(unit(random) * kWidth), y = static_cast<int>(unit(random) * kHeight);
        const rgba tint = tints[star % 5];
        wrappedSet(x, y, tint), wrappedSet(x + 1, y, withAlpha(tint, 160));
        wrappedSet(x, y + 1, withAlpha(tint, 160)), wrappedSet(x + 1, y + 1, withAlpha(tint, 90));
    }
    for (int star = 0; star < 14; ++star) {
        const int x = static_cast<int>(unit(random) * kWidth), y = static_cast<int>(unit(random) * kHeight);
        const rgba tint = tints[star % 5];
        const int arm = 2 + star % 3;
        for (int d = -arm; d <= arm; ++d) {
            // Fades from 255 at the centre to 85 at the tip: an arm of 2 gives 255, 170, 85.
            const int alpha = 255 - 170 * std::abs(d) / arm;
            wrappedSet(x + d, y, withAlpha(tint, alpha));
            if (d != 0) wrappedSet(x, y + d, withAlpha(tint, alpha));
        }
        wrappedSet(x - 1, y - 1, withAlpha(tint, 60)), wrappedSet(x + 1, y + 1, withAlpha(tint, 60));
        wrappedSet(x + 1, y - 1, withAlpha(tint, 60)), wrappedSet(x - 1, y + 1, withAlpha(tint, 60));
    }
    return sky;
}

}  // namespace assetgen
