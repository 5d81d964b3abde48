#include "app/screenModeFile.hpp"
#include "app/settings.hpp"
#include "base/screenResults.hpp"
#include "records/runKeeper.hpp"
#include "records/scoreTable.hpp"
#include "support/smallDisk.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using korvane::testing::lines;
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
        {"data/replays/last.rec", [&] { finishRun(runResult{}, kLevelLeft, "the old run", files, 0, std::cerr); },
         [&] {
             std::ostringstream said;
             finishRun(runResult{}, kLevelLeft, std::string(20000, 'r'), files, 0, said);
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

}  // namespace
