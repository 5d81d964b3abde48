#include "files/atomicFile.hpp"

#include "support/smallDisk.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

using korvane::fileCalls;
using korvane::replaceFileAtomically;
using korvane::systemFileCalls;
using korvane::testing::scopedRunFolder;
using korvane::testing::scopedSmallDisk;
namespace fs = std::filesystem;

// A temporary file's name as a log shows it: its 16 random hex digits as "*"
// ("data/scores.*.tmp"), anything else as it is.
std::string shown(const fs::path& path) {
    const std::string name = path.string();
    constexpr std::size_t kDigits = 16;
    const std::size_t end = name.size() - std::min(name.size(), std::string(".tmp").size());
    if (name.compare(end, std::string::npos, ".tmp") != 0 || end < kDigits + 1 || name[end - kDigits - 1] != '.')
        return name;
    const std::string digits = name.substr(end - kDigits, kDigits);
    if (digits.find_first_not_of("0123456789abcdef") != std::string::npos) return name;
    return name.substr(0, end - kDigits) + "*" + name.substr(end);
}

// The system's calls, each logged by name (with the paths it is given) before it is made. One
// of them can be made to fail with an errno value instead, and writes can be cut short.
class loggedCalls final : public fileCalls {
public:
    std::vector<std::string> log;
    std::vector<fs::path> created;  // every name a temporary file was asked for, in order
    std::string failing;            // the call that fails, "" for none
    int failure = 0;
    int passes = 0;     // how many times the failing call succeeds first
    int failures = -1;  // how many times it fails then (-1: every time)
    std::size_t longestWrite = 1 << 20;

    int create(const fs::path& path, int& handle) override {
        created.push_back(path);
        if (const int e = enter("create " + shown(path), "create")) return e;
        return systemFileCalls().create(path, handle);
    }
    int write(int handle, const char* bytes, std::size_t size, std::size_t& written) override {
        if (const int e = enter("write", "write")) return e;
        return systemFileCalls().write(handle, bytes, std::min(size, longestWrite), written);
    }
    int sync(int handle) override {
        if (const int e = enter("sync", "sync")) return e;
        return systemFileCalls().sync(handle);
    }
    int close(int handle) override {
        const int real = systemFileCalls().close(handle);
        if (const int e = enter("close", "close")) return e;
        return real;
    }
    int rename(const fs::path& from, const fs::path& to) override {
        if (const int e = enter("rename " + shown(from) + " " + to.string(), "rename")) return e;
        return systemFileCalls().rename(from, to);
    }
    int syncFolder(const fs::path& folder) override {
        if (const int e = enter("syncFolder " + folder.string(), "syncFolder")) return e;
        return systemFileCalls().syncFolder(folder);
    }
    void remove(const fs::path& path) override {
        log.push_back("remove " + shown(path));
        systemFileCalls().remove(path);
    }

private:
    int enter(const std::string& entry, const std::string& call) {
        log.push_back(entry);
        if (call != failing) return 0;
        if (passes > 0) {
            --passes;
            return 0;
        }
        if (failures == 0) return 0;
        if (failures > 0) --failures;
        return failure;
    }
};

std::string reasonFor(int failure) { return std::generic_category().message(failure); }

// The names in `folder`, sorted.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) names.push_back(file.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, WritesSyncsAndRenamesTheTemporaryFileThenSyncsTheFolder) {
    struct orderCase {
        const char* name;
        const char* path;
        bool folderThere;
        std::vector<std::string> calls;
    };
    const orderCase cases[] = {
        {"in its folder",
         "data/scores",
         true,
         {"create data/scores.*.tmp", "write", "sync", "close", "rename data/scores.*.tmp data/scores",
          "syncFolder data"}},
        // New folders are named in the ones that hold them, the deepest first.
        {"with its folders made",
         "data/replays/last.rec",
         false,
         {"syncFolder data", "syncFolder .", "create data/replays/last.rec.*.tmp", "write", "sync", "close",
          "rename data/replays/last.rec.*.tmp data/replays/last.rec", "syncFolder data/replays"}},
        {"beside the game",
         "options.xml",
         true,
         {"create options.xml.*.tmp", "write", "sync", "close", "rename options.xml.*.tmp options.xml",
          "syncFolder ."}},
    };
    for (const orderCase& c : cases) {
        scopedRunFolder folder;
        if (c.folderThere) folder.write(c.path, "old");
        loggedCalls calls;
        EXPECT_EQ(replaceFileAtomically(c.path, "new contents", calls), std::nullopt) << c.name;
        EXPECT_EQ(calls.log, c.calls) << c.name;
        EXPECT_EQ(folder.read(c.path), "new contents") << c.name;
    }
}

TEST(AtomicFile, AFailureAtAnyStepKeepsTheOldFileAndRemovesTheTemporaryOne) {
    struct failureCase {
        const char* call;
        int failure;
        int passes;
        std::size_t longestWrite;
        bool replaced;  // the new file is in place all the same
    };
    const failureCase cases[] = {
        {"", 0, 0, 3, true},  // short writes are carried on until everything is written
        {"create", ENOSPC, 0, 1 << 20, false},
        {"write", ENOSPC, 0, 1 << 20, false},
        {"write", EDQUOT, 2, 3, false},  // after the first bytes went
        {"sync", EIO, 0, 1 << 20, false},
        {"close", EIO, 0, 1 << 20, false},
        {"rename", EACCES, 0, 1 << 20, false},
        {"syncFolder", EIO, 0, 1 << 20, true},  // too late to keep the old one
    };
    const std::string old = "the old file, byte for byte\n";
    const std::string contents(100, 'n');
    for (const failureCase& c : cases) {
        const std::string name = std::string(c.call) + " " + reasonFor(c.failure);
        scopedRunFolder folder;
        folder.write("data/options.xml", old);
        loggedCalls calls;
        calls.failing = c.call;
        calls.failure = c.failure;
        calls.passes = c.passes;
        calls.longestWrite = c.longestWrite;
        const std::optional<std::string> reason = replaceFileAtomically("data/options.xml", contents, calls);
        if (c.failure == 0) {
            EXPECT_EQ(reason, std::nullopt) << name;
        } else {
            EXPECT_EQ(reason, reasonFor(c.failure)) << name;
        }
        EXPECT_EQ(folder.read("data/options.xml"), c.replaced ? contents : old) << name;
        EXPECT_EQ(filesIn("data"), std::vector<std::string>{"options.xml"}) << name;
        const std::size_t renames =
            std::count(calls.log.begin(), calls.log.end(), "rename data/options.xml.*.tmp data/options.xml");
        EXPECT_EQ(renames, c.replaced || std::string(c.call) == "rename" ? 1u : 0u) << name;
    }
}

TEST(AtomicFile, OnAFullDiskTheOldFileStaysWhole) {
    scopedRunFolder folder;
    scopedSmallDisk disk("data");
    if (!disk.mounted()) GTEST_SKIP() << "no small disk to fill: " << disk.problem();
    folder.write("data/scores", "the old table\n");
    disk.fill();
    EXPECT_EQ(replaceFileAtomically("data/scores", std::string(20000, 't')), reasonFor(ENOSPC));
    EXPECT_EQ(folder.read("data/scores"), "the old table\n");
    EXPECT_EQ(filesIn("data"), (std::vector<std::string>{"filler", "scores"}));
}

// Every write asks for a name of its own beside the file, and a name already taken (by a file,
// a folder or a link, even one to nowhere) is never opened: the writer takes another.
TEST(AtomicFile, EachWriteCreatesAFreshTemporaryFileOfItsOwn) {
    scopedRunFolder folder;
    loggedCalls calls;
    ASSERT_EQ(replaceFileAtomically("data/scores", "first", calls), std::nullopt);
    ASSERT_EQ(replaceFileAtomically("data/scores", "second", calls), std::nullopt);
    ASSERT_EQ(calls.created.size(), 2u);
    EXPECT_NE(calls.created[0], calls.created[1]);
    for (const fs::path& name : calls.created) EXPECT_EQ(shown(name), "data/scores.*.tmp") << name;
    EXPECT_EQ(folder.read("data/scores"), "second");

    folder.write("outside/kept", "outside");
    fs::create_symlink(fs::absolute("outside/kept"), "data/file-link");
    fs::create_symlink(fs::absolute("outside/made"), "data/nowhere-link");
    fs::create_directories("data/folder");
    for (const char* taken : {"data/scores", "data/file-link", "data/nowhere-link", "data/folder"}) {
        int handle = -1;
        EXPECT_EQ(systemFileCalls().create(taken, handle), EEXIST) << taken;
        EXPECT_EQ(handle, -1) << taken;
    }
    EXPECT_EQ(folder.read("outside/kept"), "outside");
    EXPECT_FALSE(fs::exists(fs::symlink_status("outside/made")));

    // Names found taken are given up for fresh ones, a bounded number of times.
    loggedCalls taken;
    taken.failing = "create";
    taken.failure = EEXIST;
    taken.failures = 3;
    EXPECT_EQ(replaceFileAtomically("data/scores", "third", taken), std::nullopt);
    EXPECT_EQ(taken.created.size(), 4u);
    EXPECT_EQ(folder.read("data/scores"), "third");
    taken.failures = -1;
    taken.created.clear();
    EXPECT_EQ(replaceFileAtomically("data/scores", "fourth", taken), reasonFor(EEXIST));
    EXPECT_EQ(taken.created.size(), 16u);
    EXPECT_EQ(folder.read("data/scores"), "third");
}

}  // namespace
