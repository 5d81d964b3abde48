#pragma once
// Every picture of the game, drawn from code. Each function returns the finished image.

#include "image/canvas.hpp"

#include <vector>

namespace assetgen {

// A shape given by its left half: the right half is its mirror image about x = axis.
std::vector<point> symmetric(const std::vector<point>& leftHalf, float axis);
// The same shape reflected about x = axis.
std::vector<point> mirrored(const std::vector<point>& shape, float axis);
// An ellipse as a polygon, starting at `root` and reaching `length` along `angleDegrees`
// (0 is right, 90 is down): a wing, a leaf, a claw.
std::vector<point> leaf(point root, float length, float width, float angleDegrees);

// The player's ships, pointing up, each as big as its collision box.
canvas warriorShip();  // 46 x 46
canvas hunterShip();   // 23 x 23
canvas guardShip();    // 24 x 27

// Projectiles; enemy and boss projectiles fly downwards.
canvas playerShot();
canvas fireShot();
canvas slimeShot();
canvas spiralShot();
canvas laserShot();
canvas missile();

// The enemy flight-cycle sheets: frames side by side, facing down.
canvas delsiriakSheet();  // 3 frames 21 x 24
canvas agravuSheet();     // 3 frames 23 x 23
canvas gluornSheet();     // 3 frames 37 x 35
canvas rhiiansSheet();    // 7 frames 45 x 46

canvas explosionStrip();  // 9 frames 24 x 25
canvas particle();
canvas spinner();
canvas starTile();
canvas titleLogo();
canvas introPicture();  // the logo above a second picture, 800 x 230 each

// The desktop icon, square, `size` pixels wide (at most 512).
canvas gameIcon(int size);

}  // namespace assetgen
