// The KORVANE logo (menu title and intro), and the intro's second picture.

#include "art/art.hpp"
#include "art/boss.hpp"
#include "art/palette.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace assetgen {

using namespace palette;

namespace {

// The logo's letters as filled shapes on a grid 8.8 units wide and 10 high (y down); holes
// are cut after the shapes are filled. Strokes are two units thick.
struct glyph {
    // Shapes may overlap, since they are all painted in the same white and merge into one
    // silhouette. The R, for example, is a stem, a bowl and a leg laid over each other.
    std::vector<std::vector<point>> shapes;
    std::vector<std::vector<point>> holes;
};

std::vector<point> box(float left, float top, float right, float bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// A box with its corners cut off.
std::vector<point> chamfered(float left, float top, float right, float bottom, float cut) {
    // The eight corners run clockwise on screen from the top edge. The cut must not exceed half
    // the shorter side, or the edges cross. For the outer shape of the O, a cut of 2.2 on a width
    // of 8.8 leaves a top edge from 2.2 to 6.6.
    return {{left + cut, top},     {right - cut, top},   {right, top + cut},   {right, bottom - cut},
            {right - cut, bottom}, {left + cut, bottom}, {left, bottom - cut}, {left, top + cut}};
}

// The first brace group of each entry holds the shapes and the second the holes. Only the letters
// of KORVANE are here, and logoMask looks them up with at(), which throws for any other character.
const std::map<char, glyph> kLogoLetters{
    {'K',
     {{box(0, 0, 2.2f, 10),
       {{2, 4}, {6.2f, 0}, {8.8f, 0}, {3.6f, 5.4f}},
       {{3.4f, 4.4f}, {8.8f, 10}, {6.2f, 10}, {2, 6}}},
      {}}},
    {'O', {{chamfered(0, 0, 8.8f, 10, 2.2f)}, {chamfered(2.2f, 2.2f, 6.6f, 7.8f, 0.8f)}}},
    {'R',
     {{box(0, 0, 2.2f, 10), chamfered(0, 0, 8.8f, 6, 2), {{3.6f, 5}, {6.2f, 5}, {8.8f, 10}, {6.2f, 10}}},
      {box(2.2f, 2, 6.6f, 4)}}},
    {'V', {{{{0, 0}, {2.3f, 0}, {4.4f, 7}, {6.5f, 0}, {8.8f, 0}, {5.6f, 10}, {3.2f, 10}}}, {}}},
    {'A', {{{{3.2f, 0}, {5.6f, 0}, {8.8f, 10}, {6.5f, 10}, {4.4f, 3}, {2.3f, 10}, {0, 10}}, box(2, 6, 6.8f, 8)}, {}}},
    {'N', {{box(0, 0, 2.2f, 10), box(6.6f, 0, 8.8f, 10), {{0, 0}, {2.6f, 0}, {8.8f, 10}, {6.2f, 10}}}, {}}},
    {'E', {{box(0, 0, 2.2f, 10), box(0, 0, 8.8f, 2), box(0, 4, 6.8f, 6), box(0, 8, 8.8f, 10)}, {}}},
};

// A small caption font, five by seven.
const std::map<char, std::vector<std::string>> kCaptionLetters{
    {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'B', {"XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."}},
    {'C', {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}},
    {'D', {"XXXX.", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXX."}},
    {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
    {'G', {".XXX.", "X...X", "X....", "X.XXX", "X...X", "X...X", ".XXX."}},
    {'I', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "XXXXX"}},
    {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
    {'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},
    {'M', {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"}},
    {'N', {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"}},
    {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'P', {"XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."}},
    {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
    {'S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."}},
    {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
    {'W', {"X...X", "X...X", "X...X", "X.X.X", "X.X.X", "XX.XX", "X...X"}},
    {'Y', {"X...X", "X...X", ".X.X.", "..X..", "..X..", "..X..", "..X.."}},
    {'-', {".....", ".....", ".....", "XXXXX", ".....", ".....", "....."}},
    {'!', {"..X..", "..X..", "..X..", "..X..", "..X..", ".....", "..X.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".....", "..X.."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

// Lights a mask of letters as bevelled chrome: a bright sky above the horizon line, a warm
// glow below it, lit upper-left edges, shaded lower-right edges, an ink outline and a shadow.
canvas chrome(const canvas& mask, int shadowOffset) {
    // The letters sit two pixels in from the top left, which leaves room for the outline. The
    // shadow reaches shadowOffset further right and down, so those sides grow by that much as
    // well.
    canvas logo(mask.width() + shadowOffset + 4, mask.height() + shadowOffset + 4);
    const int top = 2, left = 2;
    // Any non-zero alpha counts as letter. The edge and outline tests below also ask about
    // coordinates beyond the mask's borders, and these must read as clear for a stroke touching
    // the border to get its bevel.
    auto filled = [&](int x, int y) { return mask.at(x, y).a != 0; };
    // These start values are the wrong way round on purpose, so that the first filled pixel
    // replaces both.
    int firstRow = mask.height(), lastRow = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (filled(x, y)) firstRow = std::min(firstRow, y), lastRow = std::max(lastRow, y);
    // At least 1, so a mask with a single filled row does not divide by zero below.
    const float span = std::max(1, lastRow - firstRow);
    // Drop shadow.
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (filled(x, y)) logo.set(left + x + shadowOffset, top + y + shadowOffset, opaque(0x2a0c40));
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            if (!filled(x, y)) continue;
            // Measured over the whole mask and not per letter, so the horizon runs level through
            // the word. With letters filling rows 0 to 89, rows 0 to 44 are sky, 45 to 49 the dark
            // horizon band and the rest the glow.
            const float v = (y - firstRow) / span;
            rgba colour;
            if (v < 0.5f)
                colour = mix(kWhite, opaque(0xa8c0e8), v / 0.5f);
            else if (v < 0.56f)
                colour = opaque(0x5a5a8c);
            else
                colour = mix(opaque(0xf0e0d0), opaque(0xffffff), (v - 0.56f) / 0.44f);
            // Distance in pixels to the nearest gap along the diagonal, towards the upper left for
            // lit and the lower right for dark; 0 means no gap within three pixels.
            int lit = 0, dark = 0;
            for (int k = 1; k <= 3; ++k) {
                if (!filled(x - k, y - k) && lit == 0) lit = k;
                if (!filled(x + k, y + k) && dark == 0) dark = k;
            }
            // The lit side is tested first, so a stroke thin enough to be near both edges turns
            // light. Distance 1 gives the hard highlight, while 2 and 3 give a softer blend
            // towards it.
            if (lit == 1)
                colour = kWhite;
            else if (lit > 1)
                colour = mix(colour, kWhite, 0.55f);
            else if (dark == 1)
                colour = opaque(0x6a6890);
            else if (dark > 1)
                colour = mix(colour, opaque(0x8886b0), 0.6f);
            logo.set(left + x, top + y, colour);
        }
    canvas inked = logo;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            // Nearness is judged from the mask and not from the painted logo, so the shadow gets
            // no outline of its own and is inked over where it lies close to a letter.
            const bool inLetter = x >= left && y >= top && filled(x - left, y - top);
            if (inLetter) continue;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= 3 && filled(x - left + dx, y - top + dy)) near = true;
            if (near) inked.set(x, y, opaque(0x140820));
        }
    return inked;
}

// The word in the logo letters, slanted forwards: each unit is unitX by unitY pixels.
canvas logoMask(const std::string& word, float unitX, float unitY, float gap, float slant) {
    const float letterW = 8.8f * unitX, letterH = 10.f * unitY;
    // Extra width for the slant, which pushes the top of a letter furthest right: 0.2 of a 90
    // pixel height is 18 pixels.
    const int extra = static_cast<int>(std::ceil(slant * letterH));
    canvas mask(static_cast<int>(std::ceil(word.size() * (letterW + gap) - gap)) + extra + 2,
                static_cast<int>(std::ceil(letterH)));
    for (std::size_t i = 0; i < word.size(); ++i) {
        const glyph& letter = kLogoLetters.at(word[i]);
        const float originX = 1 + static_cast<float>(i) * (letterW + gap);
        // Scales a shape to pixels, then shears it. The baseline stays put and the top moves by
        // the full slant, so at a height of 90 and a slant of 0.2 the first letter's left edge
        // runs from x 1 at the bottom to x 19 at the top.
        auto placed = [&](const std::vector<point>& shape) {
            std::vector<point> corners;
            for (const point& corner : shape) {
                const float y = corner.y * unitY;
                corners.push_back({originX + corner.x * unitX + slant * (letterH - y), y});
            }
            return corners;
        };
        // Each letter gets a canvas of its own, so that cutting its holes touches nothing already
        // placed in the mask.
        canvas single(mask.width(), mask.height());
        for (const auto& shape : letter.shapes) single.fillPolygon(placed(shape), kWhite);
        for (const auto& hole : letter.holes) single.cutPolygon(placed(hole));
        mask.blit(single, 0, 0);
    }
    return mask;
}

// Draws text in the five by seven font, with each font pixel a square of cell pixels. A character
// without an entry in kCaptionLetters makes at() throw.
void caption(canvas& target, const std::string& text, int x, int y, int cell, rgba colour, rgba shadow) {
    // The shadow of the whole text goes down before any letter face, so no shadow can cover a
    // neighbouring letter. At a cell of 5 it is offset by 3 pixels.
    for (int pass = 0; pass < 2; ++pass) {
        const int offset = pass == 0 ? cell / 2 + 1 : 0;
        int penX = x;
        for (char letter : text) {
            const auto& rows = kCaptionLetters.at(letter);
            for (int row = 0; row < 7; ++row)
                for (int column = 0; column < 5; ++column)
                    if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 'X')
                        target.fillRect(penX + column * cell + offset, y + row * cell + offset, cell, cell,
                                        pass == 0 ? shadow : mix(colour, kWhite, row < 3 ? 0.35f : 0.f));
            // Five columns plus one blank one between letters.
            penX += 6 * cell;
        }
    }
}

// The blank column after the last letter is not counted: 18 characters at a cell of 5 give 18 * 30
// - 5 = 535 pixels.
int captionWidth(const std::string& text, int cell) { return static_cast<int>(text.size()) * 6 * cell - cell; }

}  // namespace

canvas titleLogo() {
    const canvas mask = logoMask("KORVANE", 7.4f, 9.f, 6.f, 0.2f);
    canvas logo = chrome(mask, 4);
    // The frame is sized to fit the logo: the mask comes to 512 by 90, and chrome adds 8 each way
    // to make 520 by 98. A larger unit, gap, slant or shadow therefore needs a wider frame.
    canvas framed(520, 110);
    framed.blit(logo, (framed.width() - logo.width()) / 2, (framed.height() - logo.height()) / 2);
    return framed;
}

canvas introPicture() {
    canvas picture(800, 460);
    // The logo, larger, over a glow and speed lines, on a clear background.
    const canvas mask = logoMask("KORVANE", 10.f, 15.f, 9.f, 0.2f);
    const canvas logo = chrome(mask, 6);
    // Centred in the upper 230 rows, as the scene takes the lower 230. The logo measures 712 by
    // 160, which puts it at 44, 35.
    const int logoX = (800 - logo.width()) / 2, logoY = (230 - logo.height()) / 2;
    for (int line = 0; line < 7; ++line) {
        const int y = logoY + 20 + line * 16;
        // The remainder shuffles the lengths so that neighbouring lines differ: 120, 240, 160,
        // 280, 200, 120, 240. All are longer than the 34 pixels between the picture's side and the
        // line's inner end, so they run off the edge.
        const int length = 120 + 40 * ((line * 3) % 5);
        picture.fillRect(logoX - length - 10, y, length, 3, [&](int x, int) {
            // Alpha climbs from 40 at the outer end to almost 220 beside the logo; the right-hand
            // lines mirror this. The product is taken before the integer division, which would
            // otherwise round the fraction down to 0.
            return withAlpha(opaque(0xff50c0), 40 + 180 * (x - (logoX - length - 10)) / length);
        });
        picture.fillRect(logoX + logo.width() + 10, y + 6, length, 3, [&](int x, int) {
            return withAlpha(opaque(0x40c0ff), 220 - 180 * (x - (logoX + logo.width() + 10)) / length);
        });
    }
    picture.blit(logo, logoX, logoY);

    // The second picture: deep space over a planet's rim, the boss looming, and a warning.
    canvas scene(800, 230, opaque(0x05040e));
    // A fixed seed, so repeated runs of one build draw the same sky. Multiplying two draws for the
    // alpha makes faint stars more common than bright ones.
    std::mt19937 random(99);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    for (int star = 0; star < 500; ++star)
        scene.blend(static_cast<int>(unit(random) * 800), static_cast<int>(unit(random) * 230),
                    withAlpha(kWhite, 40 + static_cast<int>(200 * unit(random) * unit(random))));
    // The centre lies far below the scene, so only the cap shows: the rim peaks at 900 - 720 = row
    // 180 and leaves through the bottom near x 70 and x 730.
    scene.fillEllipse(400.f, 900.f, 900.f, 720.f, [](int, int y) {
        const float depth = std::clamp((y - 180.f) / 50.f, 0.f, 1.f);
        return mix(opaque(0x3a70c0), opaque(0x0a1838), depth);
    });
    scene.fillEllipse(400.f, 900.f, 900.f, 720.f, [](int x, int y) {
        return (x + y) % 7 == 0 && y > 200 ? withAlpha(opaque(0x80b0ff), 60) : kClear;
    });
    // Each ellipse is two pixels larger and ten alpha weaker than the one before, so a point close
    // to the rim lies under more of them than one further out.
    for (int ring = 0; ring < 6; ++ring)
        scene.fillEllipse(400.f, 900.f, 900.f + ring * 2, 720.f + ring * 2,
                          [ring](int, int) { return withAlpha(opaque(0x60c0ff), 60 - ring * 10); });
    // Re-draw the planet body over its glow.
    scene.fillEllipse(400.f, 900.f, 898.f, 718.f, [](int, int y) {
        // This body is two pixels smaller than the first, so a thin rim of the earlier layers
        // stays visible. The square root below speeds up the darkening near the top: at row 194
        // depth is 0.25 but the mix is already at half.
        const float depth = std::clamp((y - 182.f) / 48.f, 0.f, 1.f);
        return mix(opaque(0x4a88d8), opaque(0x081430), std::sqrt(depth));
    });

    const bossParts parts = drawBossParts();
    assembleBoss(scene, parts, 1.f, 628.f, 24.f);
    const std::string warning = "-KILLER- IS COMING", call = "GET READY PILOT!";
    caption(scene, warning, 44, 52, 5, opaque(0xff4050), opaque(0x200010));
    // Centres the second line under the first: the widths are 535 and 475, so it starts 30 pixels
    // further in, at x 74.
    caption(scene, call, 44 + (captionWidth(warning, 5) - captionWidth(call, 5)) / 2, 112, 5, opaque(0xffd040),
            opaque(0x201000));
    // Soften the edges into the black of the intro screen, so the picture has no hard frame.
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x) {
            // The nearest side decides: the fade spans 70 columns at left and right and 30 rows at
            // the top, with no term for the bottom. At x 35, halfway down, the factor is 0.5 and
            // an opaque pixel drops to alpha 127. Boss and captions are already drawn, so they
            // fade with the rest.
            const float edge = std::min({x / 70.f, (scene.width() - 1 - x) / 70.f, y / 30.f, 1.f});
            rgba pixel = scene.at(x, y);
            pixel.a = static_cast<std::uint8_t>(pixel.a * std::clamp(edge, 0.f, 1.f));
            scene.set(x, y, pixel);
        }
    picture.blit(scene, 0, 230);
    return picture;
}

}  // namespace assetgen
