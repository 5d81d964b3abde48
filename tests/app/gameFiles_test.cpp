#include "app/screenModeFile.hpp"
#include "app/settings.hpp"
#include "base/screenResults.hpp"
#include "input/controlsFile.hpp"
#include "records/runKeeper.hpp"
#include "records/scoreTable.hpp"
#include "support/gamesAtOnce.hpp"
#include "support/smallDisk.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using korvane::testing::lines;
using korvane::testing::playGamesAtOnce;
using korvane::testing::scopedRunFolder;
using korvane::testing::scopedSmallDisk;
namespace fs = std::filesystem;

// Every file the game writes, on a disk that has no room left: the file as it was before stays
// byte for byte, no temporary file is left behind, and one line says why.
TEST(GameFiles, OnAFullDiskEachKeepsItsOldBytesAndSaysSoInOneLine) {
    struct fileCase {
        const char* path;
        std::function<void()> keepOld;         // writes the file as a game did before
        std::function<std::string()> keepNew;  // tries again on the full disk; what was said
    };
    const runFiles files = gameRunFiles();
    const fileCase cases[] = {
        {"data/options.xml",
         [] {
             opstruct::saveOptions(opstruct{15, 25, 1}, kOptionsPath.c_str());
         },
         [] {
             ::testing::internal::CaptureStderr();
             EXPECT_FALSE(opstruct::saveOptions(opstruct{90, 90, 3}, kOptionsPath.c_str()));
             return ::testing::internal::GetCapturedStderr();
         }},
        {"data/scores",
         [] {
             keepScore(kScoresPath, 1, scoreEntry{500, 2, 0, 30, "2026-12-15T20:41:07Z"}, std::cerr);
         },
         [] {
             std::ostringstream said;
             EXPECT_EQ(keepScore(kScoresPath, 1, scoreEntry{700, 3, 0, 30, "2026-12-16T20:41:07Z"}, said), 0);
             return said.str();
         }},
        {"data/replays/last.rec", [&] { finishRun(runResult{}, kLevelLeft, "the old run", "", files, 0, std::cerr); },
         [&] {
             std::ostringstream said;
             finishRun(runResult{}, kLevelLeft, std::string(20000, 'r'), "", files, 0, said);
             return said.str();
         }},
        // The window keeper says this one's reason in its line.
        {"data/screen-mode",
         [] {
             saveScreenMode(screenMode{false, 1024, 576}, kScreenModePath);
         },
         [] { return saveScreenMode(screenMode{}, kScreenModePath).value_or("") + "\n"; }},
    };
    for (const fileCase& c : cases) {
        scopedRunFolder folder;
        scopedSmallDisk disk("data");
        if (!disk.mounted()) GTEST_SKIP() << "no small disk to fill: " << disk.problem();
        c.keepOld();
        const std::string old = folder.read(c.path);
        ASSERT_FALSE(old.empty()) << c.path;
        disk.fill();
        const std::vector<std::string> said = lines(c.keepNew());
        ASSERT_EQ(said.size(), 1u) << c.path;
        EXPECT_NE(said[0].find("No space left on device"), std::string::npos) << said[0];
        EXPECT_EQ(folder.read(c.path), old) << c.path;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator("data"))
            EXPECT_NE(file.path().extension(), ".tmp") << file.path();
    }
}

// Every file the game writes, with something at the name its temporary file once had: a link
// to a file outside, a link to nowhere outside, a folder left behind. Nothing is written through
// the link nor made where it points, and nothing there stands in the way: the file is a plain
// file with its new contents, and what was planted is as it was.
TEST(GameFiles, NothingAtTheOldTemporaryNameIsFollowedOrNeeded) {
    struct fileCase {
        const char* path;
        const char* oldTemporary;
        std::function<std::string()> save;  // saves new contents; what was said
        std::function<bool()> saved;        // the file holds them
    };
    const runFiles files = gameRunFiles();
    controlSettings held;
    held.fire = fireMode::hold;
    const fileCase cases[] = {
        {"data/options.xml", "data/options.xml.tmp",
         [] {
             ::testing::internal::CaptureStderr();
             EXPECT_TRUE(opstruct::saveOptions(opstruct{40, 45, 2}, kOptionsPath.c_str()));
             return ::testing::internal::GetCapturedStderr();
         },
         [] {
             opstruct loaded;
             return opstruct::loadOptions(loaded, kOptionsPath.c_str()) && loaded.m_volume == 40 &&
                    loaded.m_effects == 45 && loaded.m_difficulty == 2;
         }},
        {"data/controls", "data/controls.tmp", [&] { return saveControls(held, kControlsPath).value_or(""); },
         [&] { return loadControls(kControlsPath).controls == held; }},
        {"data/screen-mode", "data/screen-mode.tmp",
         [] {
             return saveScreenMode(screenMode{false, 1024, 576}, kScreenModePath).value_or("");
         },
         [] {
             return loadScreenMode(kScreenModePath).mode == screenMode{false, 1024, 576};
         }},
        {"data/scores", "data/scores.tmp",
         [] {
             std::ostringstream said;
             EXPECT_EQ(keepScore(kScoresPath, 1, scoreEntry{700, 3, 0, 30, "2026-12-16T20:41:07Z"}, said), 1);
             return said.str();
         },
         [] { return loadScores(kScoresPath).table.best(1).size() == 1; }},
        {"data/replays/last.rec", "data/replays/last.rec.tmp",
         [&] {
             std::ostringstream said;
             finishRun(runResult{}, kLevelLeft, "the new run", "", files, 0, said);
             return said.str();
         },
         [] {
             std::ifstream file("data/replays/last.rec");
             return std::string(std::istreambuf_iterator<char>(file), {}) == "the new run";
         }},
    };
    enum class planted { linkToAFile, linkToNowhere, folder };
    for (const fileCase& c : cases) {
        for (const planted plant : {planted::linkToAFile, planted::linkToNowhere, planted::folder}) {
            const std::string name = std::string(c.oldTemporary) + " " + std::to_string(static_cast<int>(plant));
            scopedRunFolder folder;
            folder.write("outside/file", "outside bytes");
            fs::create_directories(fs::path(c.oldTemporary).parent_path());
            if (plant == planted::linkToAFile) fs::create_symlink(fs::absolute("outside/file"), c.oldTemporary);
            if (plant == planted::linkToNowhere) fs::create_symlink(fs::absolute("outside/made"), c.oldTemporary);
            if (plant == planted::folder) fs::create_directories(fs::path(c.oldTemporary) / "left");
            EXPECT_EQ(c.save(), "") << name;
            EXPECT_TRUE(c.saved()) << name;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.path))) << name;
            EXPECT_EQ(folder.read("outside/file"), "outside bytes") << name;
            EXPECT_FALSE(fs::exists(fs::symlink_status("outside/made"))) << name;
            EXPECT_EQ(fs::is_symlink(c.oldTemporary), plant != planted::folder) << name;
        }
    }
}

// Games saving the same file at once never share a temporary file: each save succeeds, none says
// otherwise, and the file is one game's whole bytes.
TEST(GameFiles, GamesSavingOneFileAtOnceAllSucceedAndLeaveOneGamesBytes) {
    constexpr int kGames = 4;
    constexpr int kSaves = 50;
    struct fileCase {
        const char* path;
        std::function<bool(int game, const std::string& path)> save;
    };
    const fileCase cases[] = {
        {"data/options.xml",
         [](int game, const std::string& path) {
             return opstruct::saveOptions(opstruct{5 * game, 100 - 5 * game, game % 4}, path.c_str());
         }},
        {"data/controls",
         [](int game, const std::string& path) {
             controlSettings controls;
             controls.fire = game % 2 == 0 ? fireMode::tap : fireMode::hold;
             controls.introductions = game / 2 == 0 ? introductionMode::skippable : introductionMode::full;
             return !saveControls(controls, path);
         }},
    };
    for (const fileCase& c : cases) {
        scopedRunFolder folder;
        std::vector<std::string> games;  // each game's bytes
        for (int game = 0; game < kGames; ++game) {
            const std::string alone = "alone/" + std::to_string(game);
            ASSERT_TRUE(c.save(game, alone)) << c.path;
            games.push_back(folder.read(alone));
        }
        const std::vector<bool> played = playGamesAtOnce(kGames, [&](int game) {
            int saved = 0;
            for (int save = 0; save < kSaves; ++save) saved += c.save(game, c.path);
            return saved == kSaves;
        });
        EXPECT_EQ(played, std::vector<bool>(kGames, true)) << c.path;
        const std::string kept = folder.read(c.path);
        EXPECT_NE(std::find(games.begin(), games.end(), kept), games.end()) << c.path << ":\n" << kept;
        for (const fs::directory_entry& file : fs::directory_iterator("data"))
            EXPECT_EQ(file.path(), c.path) << file.path();
    }
}

}  // namespace
