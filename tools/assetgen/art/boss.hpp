#pragma once
// -Killer-: the ten part pictures and their assembly into the boss's face, exactly as the
// game places them.

#include "image/canvas.hpp"

namespace assetgen {

struct bossParts {
    canvas face, helmet, leftEar, rightEar, leftEarring, rightEarring;
    canvas leftMandible, rightMandible, leftTooth, rightTooth;
};

bossParts drawBossParts();

// The boss as the game assembles it at `scale`: the helmet at (originX, originY) and every
// other part placed from the ones before it; the eyes are the yellow weak point behind the
// face's visor. Draws into `target` (parts falling outside are clipped).
// Places the parts as the game does. Without `withEyes` the visor slots stay clear, so whatever
// is drawn behind the picture (the closing screens' glowing bar) shows through as the eyes.
void assembleBoss(canvas& target, const bossParts& parts, float scale, float originX, float originY,
                  bool withEyes = true);

// The assembled boss at scale 1 on a clear background, cropped to the parts: the picture the
// victory and defeat screens show.
canvas bossPortrait(const bossParts& parts);

}  // namespace assetgen
