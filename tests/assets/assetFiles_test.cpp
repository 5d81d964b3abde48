// Every picture, sound and music file the game loads is made by the build.

#include "assets/assetPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using korvane::testing::picturePath;
using korvane::testing::soundPath;

const std::vector<std::string> kPictures{
    "warrior.png", "hunter.png", "guard.png",
    "shot.png", "fireshot.png", "slimeshot.png", "spiralshot.png", "laser.png", "missile.png",
    "Delsiriak.png", "Agravu.png", "Gluorn.png", "Rhiians.png", "shipexplode.png",
    "killerFace.png", "killerHelmet.png", "killerLeftEar.png", "killerRightEar.png",
    "killerLeftEarring.png", "killerRightEarring.png", "killerLeftMandible.png", "killerRightMandible.png",
    "killerLeftTooth.png", "killerRightTooth.png", "killer.png", "particle.png",
    "title.png", "intro.png", "star.png", "spinner.png",
};

const std::vector<std::string> kSounds{
    "shot.wav", "hit.wav", "explosion.wav", "pause.wav", "select.wav", "mousetab.wav", "transition.wav",
    "bossDrone.wav", "beepboop.wav", "theme.ogg", "evil laugh.wav", "destroy all humanoids.wav",
    "noooo.wav", "winner.wav", "loser.wav",
};

TEST(assetFiles, everyFileTheGameLoadsIsBuilt) {
    std::vector<std::string> missing;
    for (const std::string& name : kPictures)
        if (!std::filesystem::is_regular_file(picturePath(name))) missing.push_back("img/" + name);
    for (const std::string& name : kSounds)
        if (!std::filesystem::is_regular_file(soundPath(name))) missing.push_back("sound/" + name);
    std::string list;
    for (const std::string& name : missing) list += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << "missing from " << KORVANE_GAME_DIR << ":" << list;
}

}  // namespace
