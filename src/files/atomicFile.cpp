#include "files/atomicFile.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace korvane {

namespace {

// How many ".bad" names a damaged file may take before the game stops setting files aside.
constexpr int kBadCopies = 99;
// How many fresh names a temporary file may be given before the write gives up: a name is taken
// only by a file someone made in the folder on purpose, since a writer picks one of 2^64.
constexpr int kTemporaryNames = 16;

namespace fs = std::filesystem;

class systemCalls final : public fileCalls {
public:
    int create(const fs::path& path, int& handle) override {
        // O_EXCL makes a new file or none: a name already there, a link among them, fails.
        do {
            handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        } while (handle < 0 && errno == EINTR);
        return handle < 0 ? errno : 0;
    }
    int write(int handle, const char* bytes, std::size_t size, std::size_t& written) override {
        ssize_t result = 0;
        do {
            result = ::write(handle, bytes, size);
        } while (result < 0 && errno == EINTR);
        if (result < 0) return errno;
        written = static_cast<std::size_t>(result);
        return 0;
    }
    int sync(int handle) override {
        int result = 0;
        do {
            result = ::fsync(handle);
        } while (result < 0 && errno == EINTR);
        return result < 0 ? errno : 0;
    }
    // The handle is gone after an interrupted close too: it is not closed twice.
    int close(int handle) override { return ::close(handle) < 0 && errno != EINTR ? errno : 0; }
    int rename(const fs::path& from, const fs::path& to) override {
        return ::rename(from.c_str(), to.c_str()) < 0 ? errno : 0;
    }
    int syncFolder(const fs::path& folder) override {
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0) return errno;
        int failure = 0;
        while (::fsync(handle) < 0 && (failure = errno) == EINTR) failure = 0;
        ::close(handle);
        // Some file systems keep no folder to sync and say so with EINVAL.
        return failure == EINVAL ? 0 : failure;
    }
    void remove(const fs::path& path) override { ::unlink(path.c_str()); }
};

std::string reasonOf(int failure) { return std::generic_category().message(failure); }

fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// A temporary name beside `path` that no other writer picks: a random draw, told apart from
// those of games forked from one another by the process's number, so neither games side by side
// nor threads of one game share a name, and nobody can plant one beforehand.
fs::path temporaryBeside(const fs::path& path) {
    static std::mutex guard;
    static std::mt19937_64 draws{std::random_device{}()};
    std::uint64_t draw = 0;
    {
        const std::lock_guard<std::mutex> held(guard);
        draw = draws() ^ (static_cast<std::uint64_t>(::getpid()) << 32);
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits(16, '0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, draw >>= 4) *digit = kDigits[draw & 0xF];
    fs::path temporary = path;
    temporary += "." + digits + ".tmp";
    return temporary;
}

// Creates `folder` and the missing folders above it, and syncs each new one's name in the
// folder that holds it, or the new file inside would be lost with its folder.
std::optional<std::string> makeFolder(const fs::path& folder, fileCalls& calls) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return std::nullopt;
    fs::path highest = folder;
    while (highest.has_parent_path() && !fs::exists(highest.parent_path(), error)) highest = highest.parent_path();
    fs::create_directories(folder, error);
    if (error) return error.message();
    for (fs::path made = folder;; made = made.parent_path()) {
        if (const int failure = calls.syncFolder(folderOf(made))) return reasonOf(failure);
        if (made == highest || !made.has_parent_path()) return std::nullopt;
    }
}

}  // namespace

fileCalls& systemFileCalls() {
    static systemCalls calls;
    return calls;
}

std::optional<std::string> replaceFileAtomically(const fs::path& path, const std::string& contents, fileCalls& calls) {
    const fs::path folder = folderOf(path);
    if (path.has_parent_path()) {
        if (auto failure = makeFolder(folder, calls)) return failure;
    }

    fs::path temporary;
    int handle = -1;
    for (int tries = 1;; ++tries) {
        temporary = temporaryBeside(path);
        const int failure = calls.create(temporary, handle);
        if (failure == 0) break;
        if (failure != EEXIST || tries == kTemporaryNames) return reasonOf(failure);
    }
    // Whatever fails from here on, the old file is untouched and the temporary one goes.
    const auto giveUp = [&](int failure, bool open) {
        if (open) calls.close(handle);
        calls.remove(temporary);
        return std::optional<std::string>(reasonOf(failure));
    };
    for (std::size_t done = 0; done < contents.size();) {
        std::size_t written = 0;
        if (const int failure = calls.write(handle, contents.data() + done, contents.size() - done, written))
            return giveUp(failure, true);
        // A write that takes nothing would be tried for ever: the disk is as good as full.
        if (written == 0) return giveUp(ENOSPC, true);
        done += std::min(written, contents.size() - done);
    }
    if (const int failure = calls.sync(handle)) return giveUp(failure, true);
    if (const int failure = calls.close(handle)) return giveUp(failure, false);
    if (const int failure = calls.rename(temporary, path)) return giveUp(failure, false);
    if (const int failure = calls.syncFolder(folder)) return reasonOf(failure);
    return std::nullopt;
}

std::optional<std::filesystem::path> setAside(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (int copy = 1; copy <= kBadCopies; ++copy) {
        fs::path name = path;
        name += copy == 1 ? ".bad" : ".bad." + std::to_string(copy);
        if (fs::exists(name, error)) continue;
        fs::rename(path, name, error);
        if (error) return std::nullopt;
        return name;
    }
    return std::nullopt;
}

}  // namespace korvane
