// Projectiles: narrow, bright, each kind with its own colour and silhouette. Enemy and boss
// projectiles fall, so their heads are at the bottom and their trails above.

#include "art/art.hpp"
#include "art/palette.hpp"

#include <cmath>

namespace assetgen {

using namespace palette;

canvas playerShot() {
    // A cyan bolt with a white-hot core, rounded at the tip.
    canvas shot(4, 14);
    shot.fillRect(0, 2, 4, 11, withAlpha(opaque(0x20c0ff), 170));
    shot.fillRect(1, 0, 2, 14, opaque(0x80f0ff));
    shot.fillRect(1, 1, 2, 9, kWhite);
    shot.set(0, 13, kClear);
    shot.set(3, 13, kClear);
    return shot;
}

canvas fireShot() {
    // A fireball: white-yellow head below, a flickering orange tail above.
    canvas shot(8, 14);
    shot.fillPolygon({{4, 0}, {7, 8}, {1, 8}}, [](int, int y) { return kFlame.shade(0.15f + y / 14.f); });
    shot.fillPolygon({{2, 2}, {3, 6}, {1, 7}}, kFlame.shades[0]);
    shot.shadedBall(4.f, 9.5f, 3.5f, 3.8f, kFlame);
    shot.fillEllipse(4.f, 10.f, 1.6f, 1.8f, kWhite);
    return shot;
}

canvas slimeShot() {
    // A drop of acid slime, bulging at the bottom, with a thin drip above.
    canvas shot(7, 12);
    shot.fillRect(3, 0, 1, 3, kSlimeGreen.shades[2]);
    shot.fillPolygon({{3.5f, 2}, {6, 7}, {1, 7}}, kSlimeGreen.shades[2]);
    shot.shadedBall(3.5f, 8.f, 3.2f, 3.5f, kSlimeGreen);
    shot.set(2, 7, kSlimeGreen.shades[4]);
    return shot;
}

canvas spiralShot() {
    // Two magenta strands twisting around each other.
    canvas shot(8, 16);
    for (int y = 0; y < 16; ++y) {
        const float phase = y * 0.8f;
        const float a = 3.5f + 2.6f * std::sin(phase), b = 3.5f - 2.6f * std::sin(phase);
        const bool aInFront = std::cos(phase) > 0;
        const rgba front = kMagentaGlow.shades[3], back = kMagentaGlow.shades[1];
        shot.set(static_cast<int>(std::lround(aInFront ? b : a)), y, back);
        shot.set(static_cast<int>(std::lround(aInFront ? a : b)), y, front);
    }
    shot.fillEllipse(4.f, 13.f, 2.2f, 2.4f, kMagentaGlow.shades[2]);
    shot.fillEllipse(4.f, 13.f, 1.f, 1.2f, kWhite);
    return shot;
}

canvas laserShot() {
    // A long red beam: a white core inside a red glow.
    canvas shot(3, 18);
    shot.fillRect(0, 1, 3, 16, withAlpha(opaque(0xff2040), 180));
    shot.fillRect(1, 0, 1, 18, opaque(0xffd0d8));
    return shot;
}

canvas missile() {
    // A warhead pointing down: red nose, steel body, fins at the back, flame above.
    canvas shot(8, 20);
    shot.fillPolygon({{2, 5}, {0, 9}, {2, 9}}, kBloodRed.shades[2]);
    shot.fillPolygon({{6, 5}, {8, 9}, {6, 9}}, kBloodRed.shades[1]);
    shot.fillPolygon({{3, 0}, {5, 0}, {4, 4}}, kFlame.shades[2]);
    shot.fillRect(2, 3, 4, 12, [](int x, int) { return kSteel.shade(x < 4 ? 0.85f : 0.45f); });
    shot.fillRect(2, 8, 4, 1, kGunmetal.shades[1]);
    shot.fillPolygon({{2, 15}, {6, 15}, {4, 19}}, [](int x, int) { return kBloodRed.shade(x < 4 ? 0.9f : 0.5f); });
    shot.outline(withAlpha(kInk, 200));
    return shot;
}

}  // namespace assetgen
