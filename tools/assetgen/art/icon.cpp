// The desktop icon: the player's warrior ship over a patch of night sky with a few stars, drawn
// once at 512 px and averaged down to each smaller size so the small ones stay legible.

#include "art/art.hpp"
#include "art/palette.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr int kMaster = 512;

canvas masterIcon() {
    canvas icon(kMaster, kMaster);
    // A rounded square of deep blue, lighter towards the bottom where the engines glow.
    const float radius = kMaster * 0.18f;
    const float inset = kMaster * 0.03f;
    const float lo = inset, hi = kMaster - inset;
    const rgba top = opaque(0x07061a), bottom = opaque(0x1c1440);
    icon.fillRect(0, 0, kMaster, kMaster, [&](int x, int y) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float cx = std::clamp(px, lo + radius, hi - radius);
        const float cy = std::clamp(py, lo + radius, hi - radius);
        const float dx = px - cx, dy = py - cy;
        if (px < lo || px > hi || py < lo || py > hi || dx * dx + dy * dy > radius * radius) return kClear;
        return mix(top, bottom, (py - lo) / (hi - lo));
    });
    // A handful of stars, placed by hand so the small sizes keep a clean silhouette.
    const struct {
        float x, y, r;
    } stars[] = {{0.16f, 0.20f, 7}, {0.82f, 0.16f, 9}, {0.74f, 0.40f, 5}, {0.22f, 0.62f, 5},
                 {0.86f, 0.74f, 7}, {0.38f, 0.12f, 4}, {0.12f, 0.84f, 6}};
    for (const auto& star : stars) {
        icon.fillEllipse(star.x * kMaster, star.y * kMaster, star.r, star.r, opaque(0xdce6f4));
        icon.fillEllipse(star.x * kMaster, star.y * kMaster, star.r * 2.2f, star.r * 2.2f,
                         withAlpha(opaque(0x9ae4ff), 50));
    }
    // The ship, nine pixels to each of its own: 414 px of the 512.
    const canvas ship = warriorShip().scaledNearest(9.f);
    icon.blit(ship, (kMaster - ship.width()) / 2, (kMaster - ship.height()) / 2 + 4);
    return icon;
}

// The mean of each block of source pixels, weighted by their coverage and by alpha.
canvas averagedDown(const canvas& source, int size) {
    if (size == source.width()) return source;
    canvas out(size, size);
    const double step = static_cast<double>(source.width()) / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            const double x0 = x * step, x1 = (x + 1) * step, y0 = y * step, y1 = (y + 1) * step;
            for (int sy = static_cast<int>(y0); sy < static_cast<int>(std::ceil(y1)); ++sy) {
                const double hy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                for (int sx = static_cast<int>(x0); sx < static_cast<int>(std::ceil(x1)); ++sx) {
                    const double w = hy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
                    const rgba p = source.at(sx, sy);
                    const double alpha = p.a / 255.0;
                    r += w * alpha * p.r;
                    g += w * alpha * p.g;
                    b += w * alpha * p.b;
                    a += w * alpha;
                    area += w;
                }
            }
            if (a <= 0) continue;
            const auto channel = [](double v) {
                return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
            };
            out.set(x, y, rgba{channel(r / a), channel(g / a), channel(b / a), channel(255.0 * a / area)});
        }
    }
    return out;
}

}  // namespace

canvas gameIcon(int size) { return averagedDown(masterIcon(), size); }

}  // namespace assetgen
