// Every picture, sound, music track and font the game loads is in the built run folder and
// opens as what it is.

#include "base/assetFiles.hpp"

#include <gtest/gtest.h>

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <string>

namespace {

bool opens(const korvane::assets::assetFile& file, const std::string& path) {
    const std::string folder = file.folder;
    if (folder == "img") return sf::Image().loadFromFile(path);
    if (folder == "fonts") return sf::Font().loadFromFile(path);
    sf::InputSoundFile sound;
    return sound.openFromFile(path) && sound.getSampleCount() > 0;
}

TEST(assetFiles, everyFileTheGameLoadsIsBuilt) {
    std::string problems;
    for (const korvane::assets::assetFile& file : korvane::assets::kAllFiles) {
        const std::string path = std::string(KORVANE_GAME_DIR) + "/" + file.path;
        if (!std::filesystem::is_regular_file(path)) {
            problems += "\n  missing: " + std::string(file.path);
        } else if (!opens(file, path)) {
            problems += "\n  does not open: " + std::string(file.path);
        }
    }
    EXPECT_TRUE(problems.empty()) << "in " << KORVANE_GAME_DIR << ":" << problems;
}

}  // namespace
