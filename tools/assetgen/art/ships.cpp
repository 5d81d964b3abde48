// The player's three ships. Light comes from the upper left, so the hulls are drawn whole
// (not mirrored) and only the shapes are symmetric.

#include "art/art.hpp"
#include "art/palette.hpp"

#include <cmath>

namespace assetgen {

using namespace palette;

std::vector<point> symmetric(const std::vector<point>& leftHalf, float axis) {
    std::vector<point> whole = leftHalf;
    for (auto corner = leftHalf.rbegin(); corner != leftHalf.rend(); ++corner)
        whole.push_back({2 * axis - corner->x, corner->y});
    return whole;
}

std::vector<point> mirrored(const std::vector<point>& shape, float axis) {
    std::vector<point> flipped;
    for (const point& corner : shape) flipped.push_back({2 * axis - corner.x, corner.y});
    return flipped;
}

std::vector<point> leaf(point root, float length, float width, float angleDegrees) {
    constexpr int kCorners = 20;
    const float angle = angleDegrees * 3.14159265f / 180.f;
    const float ux = std::cos(angle), uy = std::sin(angle);
    std::vector<point> shape;
    for (int i = 0; i < kCorners; ++i) {
        const float t = 2 * 3.14159265f * i / kCorners;
        const float along = 0.5f * length * (1 - std::cos(t)), across = 0.5f * width * std::sin(t);
        shape.push_back({root.x + along * ux - across * uy, root.y + along * uy + across * ux});
    }
    return shape;
}

namespace {

// A short exhaust flame pointing down from (cx, top).
void exhaust(canvas& picture, float cx, float top, float halfWidth, float length) {
    picture.fillPolygon({{cx - halfWidth, top}, {cx + halfWidth, top}, {cx, top + length}},
                        [&](int, int y) { return kFlame.shade(1.f - (y + 0.5f - top) / length); });
    picture.fillRect(static_cast<int>(cx) - 1, static_cast<int>(top), 2, 2, kFlame.shades.back());
}

}  // namespace

canvas warriorShip() {
    constexpr float axis = 23.f;
    canvas ship(46, 46);
    // Swept wings with red tips, then the twin engine pods, then the fuselage over them.
    const std::vector<point> leftWing{{20, 17}, {4, 31}, {2, 38}, {5, 40}, {20, 35}};
    ship.shadedPolygon(leftWing, kSteel);
    ship.shadedPolygon(mirrored(leftWing, axis), kSteel);
    const std::vector<point> leftTip{{2, 30}, {5, 28}, {5, 40}, {2, 38}};
    ship.shadedPolygon(leftTip, kPlayerRed);
    ship.shadedPolygon(mirrored(leftTip, axis), kPlayerRed);
    // Wing cannons.
    ship.fillRect(3, 22, 2, 9, kGunmetal.shades[3]);
    ship.fillRect(41, 22, 2, 9, kGunmetal.shades[2]);
    const std::vector<point> leftPod{{13, 28}, {17, 26}, {19, 28}, {19, 41}, {13, 41}};
    ship.shadedPolygon(leftPod, kGunmetal);
    ship.shadedPolygon(mirrored(leftPod, axis), kGunmetal);
    exhaust(ship, 16.f, 41.f, 3.f, 5.f);
    exhaust(ship, 30.f, 41.f, 3.f, 5.f);
    ship.shadedPolygon(symmetric({{23, 1}, {20, 8}, {18, 16}, {17, 30}, {18, 39}, {20, 42}}, axis), kSteel);
    // A red stripe down the spine and the canopy.
    ship.shadedPolygon(symmetric({{23, 22}, {21, 26}, {21, 38}}, axis), kPlayerRed);
    ship.shadedBall(23.f, 15.f, 3.2f, 6.f, kCanopy);
    ship.outline(kInk);
    return ship;
}

canvas hunterShip() {
    constexpr float axis = 11.5f;
    canvas ship(23, 23);
    // A forward-swept dart: long wings, a thin needle nose.
    const std::vector<point> leftWing{{10, 8}, {2, 14}, {1, 20}, {4, 19}, {10, 16}};
    ship.shadedPolygon(leftWing, kHunterTeal);
    ship.shadedPolygon(mirrored(leftWing, axis), kHunterTeal);
    ship.shadedPolygon(symmetric({{11.5f, 1}, {10, 6}, {9, 14}, {9, 19}, {10, 21}}, axis), kSteel);
    exhaust(ship, 11.5f, 20.f, 2.f, 3.f);
    ship.shadedBall(11.5f, 10.f, 1.7f, 3.f, kCanopy, false);
    ship.set(1, 19, kPlayerRed.shades[2]);
    ship.set(21, 19, kPlayerRed.shades[2]);
    ship.outline(kInk);
    return ship;
}

canvas guardShip() {
    constexpr float axis = 12.f;
    canvas ship(24, 27);
    // A heavy gunboat: a broad armoured body with a shield prow and side guns.
    ship.fillRect(2, 8, 2, 8, kGunmetal.shades[3]);
    ship.fillRect(20, 8, 2, 8, kGunmetal.shades[2]);
    ship.shadedPolygon(symmetric({{12, 2}, {7, 5}, {2, 13}, {2, 21}, {6, 24}}, axis), kGuardGold);
    ship.shadedPolygon(symmetric({{12, 5}, {9, 7}, {7, 16}, {9, 22}}, axis), kSteel);
    exhaust(ship, 8.f, 23.f, 2.f, 3.f);
    exhaust(ship, 16.f, 23.f, 2.f, 3.f);
    ship.shadedBall(12.f, 11.f, 2.2f, 3.5f, kCanopy, false);
    ship.outline(kInk);
    return ship;
}

}  // namespace assetgen
