/*
 * Takes lock files through korvane::fileLock and checks who gets them: one holder at a time, the
 * next once the first is destroyed, and on a read-only disk only where the lock file already
 * exists. The relative data/ paths lie in each test's scopedRunFolder.
 */
#include "files/fileLock.hpp"

#include "support/smallDisk.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

namespace {

using korvane::fileLock;
using korvane::testing::scopedRunFolder;
using korvane::testing::scopedSmallDisk;
namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kNoWait{0};

TEST(FileLock, IsHeldByOneHolderAtATimeAndFreedWithIt) {
    scopedRunFolder folder;
    std::optional<fileLock> first;
    first.emplace("data/scores.lock");  // the folder and the file are made for it
    ASSERT_TRUE(first->held()) << *first->problem();
    EXPECT_TRUE(fs::is_regular_file("data/scores.lock"));
    {
        // Another holder (a game beside this one opens the file for itself) waits in vain.
        const fileLock second("data/scores.lock", kNoWait);
        EXPECT_FALSE(second.held());
        EXPECT_EQ(second.problem(), "another game holds it");
    }
    // Destroying the holder is the whole release; third does not wait, so the lock must be free at
    // once.
    first.reset();
    const fileLock third("data/scores.lock", kNoWait);
    EXPECT_TRUE(third.held());
}

TEST(FileLock, InAFolderTheGameMayNotWriteToIsTakenIfItsFileIsThere) {
    scopedRunFolder folder;
    scopedSmallDisk disk("data");
    if (!disk.mounted()) GTEST_SKIP() << "no small disk to make read-only: " << disk.problem();
    // Written before the disk turns read-only, since no file can be created there afterwards.
    folder.write("data/scores.lock", "");
    disk.makeReadOnly();
    EXPECT_TRUE(fileLock("data/scores.lock", kNoWait).held());
    const fileLock missing("data/replays.lock", kNoWait);
    EXPECT_FALSE(missing.held());
    EXPECT_EQ(missing.problem(), "Read-only file system");
}

}  // namespace
