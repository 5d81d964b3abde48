// -Killer-: a horned war-helmet over an armoured skull mask whose eye slits show the glowing
// weak point behind them, gun-barrel ears, brass earrings, fangs and hooked mandibles.
//
// The sizes work with the way the game assembles the face: the face is 7/9 of the helmet's
// width so that it hangs centred under it; its eye slits lie inside the 70 x 20 rectangle at
// (10 %, 20 %) of the face; the ears are no wider than a ninth of the helmet.

#include "art/boss.hpp"

#include "art/art.hpp"
#include "art/palette.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

using namespace palette;

namespace {

constexpr int kFaceWidth = 88, kFaceHeight = 64;
constexpr int kHelmetWidth = 113, kHelmetHeight = 60;
constexpr int kEarWidth = 12, kEarHeight = 56;

canvas drawFace() {
    constexpr float axis = kFaceWidth / 2.f;
    canvas face(kFaceWidth, kFaceHeight);
    // A broad mask, square-jawed so the mandibles hinge on its lower corners.
    face.shadedPolygon(symmetric({{axis, 0}, {4, 0}, {1, 4}, {1, 36}, {4, 46}, {6, 64}, {axis, 64}}, axis),
                       kBossArmour);
    // Cheek plates with rivets.
    const std::vector<point> leftCheek{{2, 34}, {16, 36}, {20, 50}, {8, 58}, {4, 46}};
    face.shadedPolygon(leftCheek, kBossArmour);
    face.shadedPolygon(mirrored(leftCheek, axis), kBossArmour);
    face.line(3, 34, 15, 36, kInk), face.line(85, 34, 73, 36, kInk);
    face.line(16, 37, 20, 50, kInk), face.line(72, 37, 68, 50, kInk);
    face.line(20, 51, 9, 58, kInk), face.line(68, 51, 79, 58, kInk);
    // A pointed chin plate.
    face.shadedPolygon(symmetric({{axis, 49}, {30, 52}, {34, 60}, {axis, 64}}, axis), kBossArmour);
    for (int x : {8, 80}) face.set(x, 44, kBossArmour.shades[4]), face.set(x, 45, kBossArmour.shades[0]);
    // A ridge down the middle of the forehead and the chin.
    face.fillRect(43, 0, 2, 12, kBossArmour.shades[4]);
    face.fillRect(42, 50, 4, 13, kBossArmour.shades[3]);
    // Dark sockets around the eye slits, then the slits themselves: slanted down towards the
    // nose, an angry glare. They are cut clear so the eyes behind the face glow through.
    const std::vector<point> leftSocket{{8, 11}, {42, 20}, {42, 34}, {38, 35}, {10, 32}};
    face.fillPolygon(symmetric(leftSocket, axis), kInk);
    face.fillPolygon(symmetric(leftSocket, axis),
                     [](int, int y) { return y < 22 ? withAlpha(kBossArmour.shades[0], 255) : withAlpha(kInk, 255); });
    const std::vector<point> leftSlit{{10, 14}, {40, 23}, {40, 31}, {37, 33}, {12, 30}};
    face.cutPolygon(leftSlit);
    face.cutPolygon(mirrored(leftSlit, axis));
    // Angry brows catching the light.
    face.line(8, 10, 41, 19, kBossArmour.shades[4]);
    face.line(80, 10, 47, 19, kBossArmour.shades[3]);
    // Blood tears under the eyes.
    for (int x : {16, 71}) {
        face.fillRect(x, 33, 2, 10, kBloodRed.shades[2]);
        face.fillRect(x, 43, 2, 2, kBloodRed.shades[1]);
    }
    // Nose vents.
    face.fillRect(40, 35, 2, 4, kInk);
    face.fillRect(46, 35, 2, 4, kInk);
    // The maw: a dark, half-seen opening barred by bone. What drips from the boss shows through.
    face.cutPolygon({{22, 39}, {66, 39}, {62, 48}, {26, 48}});
    face.fillPolygon({{22, 39}, {66, 39}, {62, 48}, {26, 48}}, withAlpha(opaque(0x200008), 170));
    // Fangs: long ones hang from above, short ones rise from below, interlocking.
    for (int x = 24; x < 64; x += 6) {
        face.shadedPolygon({{static_cast<float>(x), 39}, {x + 4.f, 39}, {x + 2.f, 46}}, kBone);
        face.shadedPolygon({{x + 3.f, 48}, {x + 7.f, 48}, {x + 5.f, 43}}, kBone);
    }
    face.fillRect(22, 38, 45, 1, kBossArmour.shades[0]);
    face.fillRect(26, 48, 37, 1, kBossArmour.shades[0]);
    face.outline(kInk);
    return face;
}

canvas drawHelmet() {
    constexpr float axis = kHelmetWidth / 2.f;
    canvas helmet(kHelmetWidth, kHelmetHeight);
    // The dome, cut off flat at the brow.
    helmet.fillEllipse(axis, 44.f, 55.f, 40.f, [&](int x, int y) {
        if (y >= 50) return kClear;
        const float nx = (x + 0.5f - axis) / 55.f, ny = (y + 0.5f - 44.f) / 40.f;
        const float nz = std::sqrt(std::max(0.f, 1.f - nx * nx - ny * ny));
        const float light = -0.45f * nx - 0.6f * ny + 0.66f * nz;
        return kBossHelmet.shade(0.4f + 0.6f * light);
    });
    // Curved horns bolted to the dome, with dark collars.
    const std::vector<point> leftHorn{{30, 14}, {20, 8}, {11, 4}, {3, 0}, {5, 6}, {10, 13}, {16, 20}, {24, 24}};
    helmet.shadedPolygon(leftHorn, kBone);
    helmet.shadedPolygon(mirrored(leftHorn, axis), kBone);
    helmet.shadedPolygon({{22, 14}, {31, 12}, {33, 20}, {25, 25}}, kGunmetal);
    helmet.shadedPolygon(mirrored({{22, 14}, {31, 12}, {33, 20}, {25, 25}}, axis), kGunmetal);
    // Side vents glowing from the furnace inside.
    for (int row = 0; row < 3; ++row) {
        helmet.fillRect(12, 28 + row * 5, 12, 2, kEmber.shades[1 + (row == 1)]);
        helmet.fillRect(89, 28 + row * 5, 12, 2, kEmber.shades[1 + (row == 1)]);
        helmet.fillRect(12, 28 + row * 5, 12, 1, kInk);
        helmet.fillRect(89, 28 + row * 5, 12, 1, kInk);
    }
    // A crest down the middle with a blood-red crest stone.
    helmet.shadedPolygon(symmetric({{axis, 3}, {51, 8}, {50, 40}, {axis, 44}}, axis), kBossHelmet);
    helmet.shadedPolygon(symmetric({{axis, 24}, {50, 32}, {axis, 41}}, axis), kBloodRed);
    helmet.set(54, 28, kBloodRed.shades[3]), helmet.set(55, 29, opaque(0xffc0c0));
    // The brow band, dipping to a point between the eyes, and cheek guards at the sides.
    helmet.shadedPolygon({{0, 44}, {113, 44}, {113, 52}, {65, 52}, {axis, 60}, {48, 52}, {0, 52}}, kGunmetal);
    helmet.shadedPolygon({{0, 46}, {13, 46}, {13, 60}, {4, 60}, {0, 55}}, kGunmetal);
    helmet.shadedPolygon({{113, 46}, {100, 46}, {100, 60}, {109, 60}, {113, 55}}, kGunmetal);
    for (int x = 20; x < 100; x += 10)
        if (x < 46 || x > 66) helmet.set(x, 48, kGunmetal.shades[4]), helmet.set(x, 49, kGunmetal.shades[0]);
    helmet.outline(kInk);
    return helmet;
}

// An ear is a gun: a mounting block at the top, a ribbed barrel, a muzzle at the bottom.
canvas drawLeftEar() {
    canvas ear(kEarWidth, kEarHeight);
    ear.shadedColumn(2, 4, 8, 46, kGunmetal);
    for (int y = 16; y < 46; y += 6) ear.shadedColumn(1, y, 10, 2, kBossArmour);
    ear.shadedPolygon({{0, 0}, {12, 0}, {12, 12}, {0, 12}}, kBossArmour);
    ear.fillRect(3, 4, 3, 3, kBloodRed.shades[3]);
    ear.set(3, 4, kBloodRed.shades[3]), ear.set(4, 5, opaque(0xffc0c0));
    ear.shadedColumn(0, 46, 12, 10, kGunmetal);
    ear.fillEllipse(6.f, 53.f, 3.f, 2.5f, kInk);
    ear.fillRect(5, 52, 2, 2, opaque(0xff6020));
    return ear;
}

canvas drawLeftEarring() {
    canvas ring(12, 16);
    ring.fillRect(5, 0, 2, 3, kBrass.shades[2]);
    ring.shadedBall(6.f, 7.5f, 5.5f, 5.5f, kBrass);
    ring.cutEllipse(6.f, 7.f, 2.6f, 2.8f);
    ring.shadedBall(6.f, 13.f, 3.f, 2.8f, kBloodRed);
    ring.outline(kInk);
    return ring;
}

canvas drawLeftTooth() {
    // A fang leaning in towards the middle of the jaw.
    canvas tooth(8, 14);
    tooth.shadedPolygon({{0, 0}, {8, 0}, {7.5f, 5}, {6.5f, 13.5f}, {3, 7}, {0.5f, 3}}, kBone);
    tooth.fillRect(0, 0, 8, 1, kBone.shades[0]);
    return tooth;
}

canvas drawLeftMandible() {
    // A hooked pincer hinged at its top, its serrated tip curling in towards the chin.
    canvas mandible(20, 30);
    const std::vector<point> claw{{3, 0}, {15, 0}, {16, 9}, {14, 17}, {19, 27}, {17, 29}, {10, 24}, {6, 16}, {3, 7}};
    mandible.shadedPolygon(claw, kBossArmour);
    mandible.shadedPolygon({{14, 17}, {19, 27}, {17, 29}, {11, 23}}, kBone);
    for (int y : {8, 12, 16}) mandible.set(16, y, kBone.shades[2]), mandible.set(17, y, kBone.shades[1]);
    mandible.fillRect(6, 2, 6, 2, kBossArmour.shades[4]);
    mandible.outline(kInk);
    return mandible;
}

canvas flipped(canvas picture) {
    picture.flipHorizontally();
    return picture;
}

// Draws `part` scaled by `scale` with its top-left corner at (x, y).
void place(canvas& target, const canvas& part, float scale, float x, float y) {
    target.blit(part.scaledNearest(scale), static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

}  // namespace

bossParts drawBossParts() {
    bossParts parts;
    parts.face = drawFace();
    parts.helmet = drawHelmet();
    parts.leftEar = drawLeftEar();
    parts.rightEar = flipped(parts.leftEar);
    parts.leftEarring = drawLeftEarring();
    parts.rightEarring = flipped(parts.leftEarring);
    parts.leftMandible = drawLeftMandible();
    parts.rightMandible = flipped(parts.leftMandible);
    parts.leftTooth = drawLeftTooth();
    parts.rightTooth = flipped(parts.leftTooth);
    return parts;
}

void assembleBoss(canvas& target, const bossParts& parts, float s, float originX, float originY, bool withEyes) {
    auto w = [s](const canvas& part) { return part.width() * s; };
    auto h = [s](const canvas& part) { return part.height() * s; };
    const float helmetX = originX, helmetY = originY;
    const float faceX = helmetX + w(parts.helmet) / 9, faceY = helmetY + 0.85f * h(parts.helmet);
    const float leftEarX = faceX - w(parts.leftEar), leftEarY = faceY;
    const float rightEarX = faceX + w(parts.face), rightEarY = faceY;
    const float leftCannonX = leftEarX - 0.5f * w(parts.leftEar), leftCannonY = leftEarY - 0.5f * h(parts.leftEar);
    const float rightCannonX = rightEarX + 0.5f * w(parts.rightEar),
                rightCannonY = rightEarY - 0.5f * h(parts.rightEar);
    const float faceBottom = faceY + h(parts.face);

    // The eyes: a yellow rectangle under the face.
    const float eyesX = faceX + 0.1f * w(parts.face), eyesY = faceY + 0.2f * h(parts.face);
    for (int y = static_cast<int>(std::ceil(eyesY - 0.5f)); withEyes && y + 0.5f < eyesY + 20 * s; ++y)
        for (int x = static_cast<int>(std::ceil(eyesX - 0.5f)); x + 0.5f < eyesX + 70 * s; ++x)
            target.set(x, y, opaque(0xffff00));

    place(target, parts.face, s, faceX, faceY);
    place(target, parts.helmet, s, helmetX, helmetY);
    place(target, parts.leftEar, s, leftEarX, leftEarY);
    place(target, parts.rightEar, s, rightEarX, rightEarY);
    place(target, parts.leftEar, s, leftCannonX, leftCannonY);
    place(target, parts.rightEar, s, rightCannonX, rightCannonY);
    place(target, parts.leftTooth, s, faceX + 0.5f * w(parts.face) - w(parts.leftTooth), faceBottom);
    place(target, parts.rightTooth, s, faceX + 0.5f * w(parts.face), faceBottom);
    // Mandibles are placed by their top centre.
    place(target, parts.leftMandible, s, faceX + 0.5f * w(parts.leftMandible) - 0.5f * w(parts.leftMandible),
          faceBottom);
    place(target, parts.rightMandible, s,
          faceX + w(parts.face) - 0.5f * w(parts.rightMandible) - 0.5f * w(parts.rightMandible), faceBottom);
    place(target, parts.leftEarring, s, leftEarX, leftEarY + h(parts.leftEar));
    place(target, parts.rightEarring, s, rightEarX + w(parts.rightEar) - w(parts.rightEarring),
          rightEarY + h(parts.rightEar));
}

canvas bossPortrait(const bossParts& parts) {
    canvas stage(400, 400);
    assembleBoss(stage, parts, 1.f, 100.f, 100.f, false);
    int left = stage.width(), top = stage.height(), right = -1, bottom = -1;
    for (int y = 0; y < stage.height(); ++y)
        for (int x = 0; x < stage.width(); ++x)
            if (stage.at(x, y).a != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    constexpr int kMargin = 2;
    // The closing screens draw a glowing bar a little above the picture's centre, behind it; the
    // picture is padded below so that the bar sits right behind the clear visor and lights the
    // eyes.
    const float eyesCentre = 100.f + 0.85f * parts.helmet.height() + 0.2f * parts.face.height() + 10.f;
    const int cropTop = top - kMargin;
    int height = bottom - top + 1 + 2 * kMargin;
    const int glowingHeight = static_cast<int>(std::lround((eyesCentre - cropTop) / 0.46f));
    height = std::max(height, glowingHeight);
    return stage.region(left - kMargin, cropTop, right - left + 1 + 2 * kMargin, height).scaledNearest(2.f);
}

}  // namespace assetgen
