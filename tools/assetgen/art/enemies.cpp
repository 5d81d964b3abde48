// The four alien kinds, each a flight cycle drawn frame by frame, all facing down at the
// player. Their tails and wing roots are at the top, heads and guns at the bottom.

#include "art/art.hpp"
#include "art/palette.hpp"

#include <cmath>
#include <functional>

namespace assetgen {

using namespace palette;

namespace {

constexpr float kPi = 3.14159265f;

canvas sheet(int frameWidth, int frameHeight, int frames, const std::function<canvas(int)>& drawFrame) {
    canvas strip(frameWidth * frames, frameHeight);
    for (int frame = 0; frame < frames; ++frame) strip.blit(drawFrame(frame), frame * frameWidth, 0);
    return strip;
}

// Delsiriak: a green wasp. The wings beat up, level and down.
canvas delsiriakFrame(int frame) {
    constexpr float axis = 10.5f;
    canvas bug(21, 24);
    const float wingAngles[] = {-140.f, -175.f, 150.f};
    const float wingLengths[] = {9.f, 10.f, 9.f};
    auto leftWing = leaf({8.5f, 10.f}, wingLengths[frame], 6.f, wingAngles[frame]);
    // Glassy wings: pale at the root, clearer towards the tips.
    auto glass = [&](int x, int) {
        const float reach = std::fabs(x + 0.5f - axis) / 10.5f;
        return withAlpha(mix(kWingGreen.shades[2], kWingGreen.shades[1], reach), 230 - static_cast<int>(60 * reach));
    };
    bug.fillPolygon(leftWing, glass);
    bug.fillPolygon(mirrored(leftWing, axis), glass);
    // Veins along each wing.
    const float angle = wingAngles[frame] * kPi / 180.f;
    for (float side : {-1.f, 1.f}) {
        const float rootX = axis + side * 2.f;
        bug.line(rootX, 11.f, rootX - side * std::fabs(std::cos(angle)) * (wingLengths[frame] - 1.f),
                 11.f + std::sin(angle) * (wingLengths[frame] - 1.f), kWingGreen.shades[0]);
    }
    // Legs reaching forward.
    for (float side : {-1.f, 1.f}) {
        bug.line(axis + side * 3.f, 14.f, axis + side * 6.f, 17.f + frame % 2, kSlimeGreen.shades[0]);
        bug.line(axis + side * 3.f, 16.f, axis + side * 5.f, 20.f - frame % 2, kSlimeGreen.shades[0]);
    }
    // Striped abdomen at the top, thorax, head with red eyes and mandibles at the bottom.
    const float breathe = frame == 1 ? 0.4f : 0.f;
    bug.shadedBall(axis, 6.5f, 3.6f + breathe, 5.8f, kSlimeGreen);
    for (int stripe : {4, 7}) bug.fillRect(8, stripe, 5, 1, withAlpha(kSlimeGreen.shades[0], 200));
    bug.set(10, 1, kSlimeGreen.shades[1]);
    bug.shadedBall(axis, 13.5f, 3.8f, 3.2f, kSlimeGreen);
    bug.shadedBall(axis, 18.5f, 3.4f, 3.f, kSlimeGreen);
    bug.set(8, 19, opaque(0xff3020));
    bug.set(12, 19, opaque(0xff3020));
    bug.set(8, 18, opaque(0xffc0a0));
    bug.set(12, 18, opaque(0xffc0a0));
    const int jaw = frame == 1 ? 1 : 0;
    bug.set(9 - jaw, 22, kSlimeGreen.shades[4]);
    bug.set(11 + jaw, 22, kSlimeGreen.shades[4]);
    bug.outline(kInk);
    return bug;
}

// Agravu: a fire bat. Leathery wings sweep from high to low around a glowing body.
canvas agravuFrame(int frame) {
    constexpr float axis = 11.5f;
    canvas bat(23, 23);
    const float tipY[] = {2.f, 8.f, 15.f};
    const float elbowY[] = {4.f, 8.f, 12.f};
    const std::vector<point> leftWing{{10, 8},
                                      {6, elbowY[frame]},
                                      {1, tipY[frame]},
                                      {3, tipY[frame] + 4},
                                      {5, tipY[frame] + 2.5f},
                                      {7, tipY[frame] + 5},
                                      {10, 14}};
    bat.shadedPolygon(leftWing, kEmberRed);
    bat.shadedPolygon(mirrored(leftWing, axis), kEmberRed);
    // Wing bones.
    for (float side : {-1.f, 1.f}) {
        bat.line(axis + side * 2, 9, axis + side * 5.5f, elbowY[frame], kEmberRed.shades[4]);
        bat.line(axis + side * 5.5f, elbowY[frame], axis + side * 10.5f, tipY[frame], kEmberRed.shades[3]);
    }
    // Body with horns at the top, a molten belly and a fanged head at the bottom.
    bat.fillPolygon({{8, 2}, {9, 7}, {10.5f, 6}}, kEmberRed.shades[1]);
    bat.fillPolygon({{15, 2}, {14, 7}, {12.5f, 6}}, kEmberRed.shades[1]);
    bat.shadedBall(axis, 10.f, 4.2f, 5.f, kEmberRed);
    bat.fillEllipse(axis, 11.f, 1.6f, 2.2f, frame == 1 ? opaque(0xfff0a0) : opaque(0xffb040));
    bat.shadedBall(axis, 16.5f, 3.2f, 2.8f, kEmberRed);
    bat.set(10, 16, opaque(0xfff060));
    bat.set(13, 16, opaque(0xfff060));
    bat.set(10, 19, kWhite);
    bat.set(13, 19, kWhite);
    bat.outline(kInk);
    return bat;
}

// Gluorn: an armoured crab-saucer. Rim lights chase around and the claws snap.
canvas gluornFrame(int frame) {
    constexpr float axis = 18.5f;
    canvas crab(37, 35);
    // Claws below the saucer on thick arms, snapping open and shut.
    const float open[] = {26.f, 14.f, 4.f};
    for (float side : {-1.f, 1.f}) {
        const float rootX = axis + side * 8.f;
        const point hand{rootX + side * 3.5f, 25.f};
        crab.shadedPolygon({{rootX - 2.5f, 17.f}, {rootX + 2.5f, 17.f}, {hand.x + 2.f, hand.y}, {hand.x - 2.f, hand.y}},
                           kGluornBlue);
        crab.shadedBall(hand.x, hand.y, 3.2f, 3.f, kGluornBlue);
        crab.shadedPolygon(leaf({hand.x, hand.y + 1.f}, 9.f, 4.5f, 90.f - side * open[frame]), kGluornBlue);
        crab.shadedPolygon(leaf({hand.x, hand.y + 1.f}, 7.f, 3.5f, 90.f + side * (10.f + open[frame])), kGluornBlue);
    }
    // Legs out to the sides.
    for (float side : {-1.f, 1.f})
        for (int leg = 0; leg < 3; ++leg) {
            const float y = 14.f + leg * 2.f;
            crab.line(axis + side * 12.f, y, axis + side * 17.f, y + 3.f + (leg + frame) % 2, kGluornBlue.shades[1]);
        }
    // The saucer, its glass dome, and the laser emitter beneath.
    crab.shadedBall(axis, 15.f, 15.5f, 6.5f, kGluornBlue);
    crab.fillRect(4, 16, 29, 1, kGluornBlue.shades[0]);
    crab.shadedBall(axis, 11.f, 7.5f, 7.f, kCyanGlow);
    crab.shadedBall(axis, 11.f, 3.5f, 3.2f, kGluornBlue, false);
    crab.fillEllipse(axis, 11.f, 1.2f, 1.2f, frame == 0 ? kWhite : kCyanGlow.shades[2]);
    crab.shadedBall(axis, 21.f, 3.f, 2.5f, kGunmetal);
    crab.fillRect(18, 22, 1, 2, opaque(0xff4060));
    // Six rim lights: every third one lit, moving along each frame.
    for (int light = 0; light < 6; ++light) {
        const float x = 6.f + light * 5.f;
        const bool lit = light % 3 == frame;
        crab.fillRect(static_cast<int>(x), 17, 2, 1, lit ? kCyanGlow.shades[3] : kCyanGlow.shades[0]);
        if (lit) crab.blend(static_cast<int>(x), 18, withAlpha(kCyanGlow.shades[2], 140));
    }
    crab.outline(kInk);
    return crab;
}

// Rhiians: a violet mothership. Its core pulses, a ring of lights turns and its fins ripple.
canvas rhiiansFrame(int frame) {
    constexpr float axis = 22.5f;
    constexpr int kFrames = 7;
    canvas ship(45, 46);
    const float phase = 2 * kPi * frame / kFrames;
    // Tentacle fins trailing below, swaying in turn.
    for (int fin = 0; fin < 4; ++fin) {
        const float side = fin < 2 ? -1.f : 1.f;
        const float rootX = axis + side * (fin % 2 == 0 ? 10.f : 4.f);
        const float sway = 12.f * std::sin(phase + fin * 1.3f);
        auto tentacle = leaf({rootX, 30.f}, 15.f, 4.f, 90.f + side * 12.f + sway);
        ship.shadedPolygon(tentacle, kRhiianViolet);
    }
    // Side wings beating slowly.
    const float lift = 3.f * std::sin(phase);
    const std::vector<point> leftWing{{14, 12}, {2, 6 + lift}, {1, 20 + lift}, {6, 26 + lift}, {14, 28}};
    ship.shadedPolygon(leftWing, kRhiianViolet);
    ship.shadedPolygon(mirrored(leftWing, axis), kRhiianViolet);
    for (float side : {-1.f, 1.f})
        ship.line(axis + side * 9.f, 15.f, axis + side * 20.f, 12.f + lift, kMagentaGlow.shades[1]);
    // The hull: a crowned shield shape.
    ship.shadedPolygon(symmetric({{22.5f, 1}, {17, 4}, {13, 2}, {11, 10}, {9, 22}, {13, 33}, {18, 38}}, axis),
                       kRhiianViolet);
    // A ring of seven lights around the core; the lit one moves one place per frame.
    for (int light = 0; light < kFrames; ++light) {
        const float angle = 2 * kPi * light / kFrames - kPi / 2;
        const float x = axis + 8.f * std::cos(angle), y = 20.f + 8.f * std::sin(angle);
        const bool lit = light == frame;
        ship.fillEllipse(x, y, 1.3f, 1.3f, lit ? kMagentaGlow.shades[3] : kMagentaGlow.shades[0]);
    }
    // The core: an eye that swells and glows with the cycle.
    const float pulse = 0.5f + 0.5f * std::cos(phase);
    ship.shadedBall(axis, 20.f, 4.5f + pulse, 4.5f + pulse, kMagentaGlow);
    ship.fillEllipse(axis, 21.f, 1.5f, 2.f, kRhiianViolet.shades[0]);
    ship.set(21, 18, kWhite);
    // Twin spikes at the bottom: the spiral guns.
    ship.shadedPolygon({{18, 34}, {20, 34}, {19, 41}}, kMagentaGlow);
    ship.shadedPolygon({{25, 34}, {27, 34}, {26, 41}}, kMagentaGlow);
    ship.outline(kInk);
    return ship;
}

}  // namespace

canvas delsiriakSheet() { return sheet(21, 24, 3, delsiriakFrame); }
canvas agravuSheet() { return sheet(23, 23, 3, agravuFrame); }
canvas gluornSheet() { return sheet(37, 35, 3, gluornFrame); }
canvas rhiiansSheet() { return sheet(45, 46, 7, rhiiansFrame); }

}  // namespace assetgen
