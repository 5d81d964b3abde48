// Writes every picture, sound and music track of the game.
//
//   korvane_assetgen GAME_DIR [--espeak PROGRAM] [--previews DIR] [--icons DIR]
//
// Pictures go to GAME_DIR/img and sounds to GAME_DIR/sound. The boss's voice is spoken by
// espeak-ng (found on the PATH unless given). With --previews it also writes the boss as the
// game assembles it at 800 x 600 and at 1920 x 1080, for checking by eye. With --icons it
// writes the desktop icon in the hicolor theme's sizes, as DIR/NxN/apps/korvane.png.

#include "art/art.hpp"
#include "art/boss.hpp"
#include "audio/sounds.hpp"
#include "base/assetFiles.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace assetgen;
namespace fs = std::filesystem;

// Pairs a file name with a function that draws it, so a picture is made only when its turn to be
// saved comes.
struct pictureJob {
    const char* file;
    std::function<canvas()> draw;
};

bool writePictures(const fs::path& folder) {
    // The boss is drawn once and shared by the jobs for its parts and portrait. Their lambdas
    // capture it by reference, so it must outlive the list; each call returns a copy of the part.
    const bossParts boss = drawBossParts();
    const std::vector<pictureJob> jobs{
        {korvane::assets::warriorPicture.name, warriorShip},
        {korvane::assets::hunterPicture.name, hunterShip},
        {korvane::assets::guardPicture.name, guardShip},
        {korvane::assets::shotPicture.name, playerShot},
        {korvane::assets::fireShotPicture.name, fireShot},
        {korvane::assets::slimeShotPicture.name, slimeShot},
        {korvane::assets::spiralShotPicture.name, spiralShot},
        {korvane::assets::laserPicture.name, laserShot},
        {korvane::assets::missilePicture.name, missile},
        {korvane::assets::delsiriakPicture.name, delsiriakSheet},
        {korvane::assets::agravuPicture.name, agravuSheet},
        {korvane::assets::gluornPicture.name, gluornSheet},
        {korvane::assets::rhiiansPicture.name, rhiiansSheet},
        {korvane::assets::explosionPicture.name, explosionStrip},
        {korvane::assets::killerFacePicture.name, [&] { return boss.face; }},
        {korvane::assets::killerHelmetPicture.name, [&] { return boss.helmet; }},
        {korvane::assets::killerLeftEarPicture.name, [&] { return boss.leftEar; }},
        {korvane::assets::killerRightEarPicture.name, [&] { return boss.rightEar; }},
        {korvane::assets::killerLeftEarringPicture.name, [&] { return boss.leftEarring; }},
        {korvane::assets::killerRightEarringPicture.name, [&] { return boss.rightEarring; }},
        {korvane::assets::killerLeftMandiblePicture.name, [&] { return boss.leftMandible; }},
        {korvane::assets::killerRightMandiblePicture.name, [&] { return boss.rightMandible; }},
        {korvane::assets::killerLeftToothPicture.name, [&] { return boss.leftTooth; }},
        {korvane::assets::killerRightToothPicture.name, [&] { return boss.rightTooth; }},
        {korvane::assets::killerPortraitPicture.name, [&] { return bossPortrait(boss); }},
        {korvane::assets::particlePicture.name, particle},
        {korvane::assets::titlePicture.name, titleLogo},
        {korvane::assets::introPicture.name, introPicture},
        {korvane::assets::starPicture.name, starTile},
        {korvane::assets::spinnerPicture.name, spinner},
    };
    // A failed save is reported and remembered but does not stop the loop, so one run names every
    // picture that could not be written.
    bool ok = true;
    for (const pictureJob& job : jobs) {
        const fs::path path = folder / job.file;
        if (!job.draw().save(path.string())) {
            std::fprintf(stderr, "could not write %s\n", path.string().c_str());
            ok = false;
        }
    }
    return ok;
}

// The boss where the game puts it once it has slid in: helmet at (W / 5, -100 s), then about
// 183 s further down.
bool writeBossPreviews(const fs::path& folder) {
    const bossParts boss = drawBossParts();
    struct screen {
        int width, height;
        const char* file;
    };
    bool ok = true;
    for (const screen& size : {screen{800, 600, "boss-800x600.png"}, screen{1920, 1080, "boss-1920x1080.png"}}) {
        // Everything scales with the width alone, 800 being scale 1. At 800 the helmet lands at
        // (160, 83); at 1920 the scale is 2.4 and it lands at (384, 199.2).
        const float s = size.width / 800.f;
        canvas stage(size.width, size.height, opaque(0x101020));
        assembleBoss(stage, boss, s, size.width / 5.f, -100.f * s + 183.f * s);
        // The save stands before the && so that it still runs after an earlier failure; the other
        // way round, the first failure would skip the remaining files.
        ok = stage.save((folder / size.file).string()) && ok;
    }
    return ok;
}

// Asks gameIcon for each size separately instead of resizing one picture, and creates the nested
// folder, such as 16x16/apps, before saving into it.
bool writeIcons(const fs::path& folder) {
    bool ok = true;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string side = std::to_string(size);
        const fs::path apps = folder / (side + "x" + side) / "apps";
        fs::create_directories(apps);
        ok = gameIcon(size).save((apps / "korvane.png").string()) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string espeak = "espeak-ng", previews, icons;
    // Options come in pairs after GAME_DIR, so the loop starts at 2 and steps over each value. If
    // an option is repeated, the last one wins. An unknown option sets argc to 0, which ends the
    // loop and also fails the check below.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--espeak")
            espeak = argv[i + 1];
        else if (option == "--previews")
            previews = argv[i + 1];
        else if (option == "--icons")
            icons = argv[i + 1];
        else
            argc = 0;
    }
    // argc includes the program's name, so name and GAME_DIR make 2 and each option with its value
    // adds 2. An odd count means an option came without its value.
    if (argc < 2 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s GAME_DIR [--espeak PROGRAM] [--previews DIR] [--icons DIR]\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const fs::path game = argv[1];
    // Both folders are created before any writer runs, as writePictures saves straight into the
    // one it is given.
    fs::create_directories(game / "img");
    fs::create_directories(game / "sound");
    bool ok = writePictures(game / "img");
    ok = writeSounds(game / "sound", espeak) && ok;
    // Every picture and sound the game loads must have been made.
    for (const korvane::assets::assetFile& file : korvane::assets::kAllFiles) {
        // Fonts are in the list of files the game loads but are not generated here, so their
        // absence is no error.
        if (std::string(file.folder) == "fonts") continue;
        if (!fs::exists(game / file.path)) {
            std::fprintf(stderr, "nothing makes %s\n", file.path);
            ok = false;
        }
    }
    // Previews and icons are extras: an empty string means the option was not given. They come
    // after the check above, which covers just the game's own files.
    if (!previews.empty()) {
        fs::create_directories(previews);
        ok = writeBossPreviews(previews) && ok;
    }
    if (!icons.empty()) ok = writeIcons(icons) && ok;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assets written to %s in %.1f s\n", game.string().c_str(), seconds);
    // The status is 0 if every step succeeded, 1 if something could not be written or is missing,
    // and 2 for wrong arguments, so a build can stop on failure. The timing line is printed for
    // both 0 and 1.
    return ok ? 0 : 1;
}
