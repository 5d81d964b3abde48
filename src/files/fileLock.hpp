#pragma once
// A lock that games started side by side take in turn before they read, change and write a
// file they share, so that neither loses what the other wrote.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace korvane {

// How long a game waits for another one to finish with a shared file: writing one takes a few
// milliseconds; a game that holds the lock far longer is stuck, and is not waited for.
inline constexpr std::chrono::milliseconds kLockPatience{5000};

// An exclusive lock (flock) on the file at `path`, held for the object's life. The file is made
// if it is missing, with its folder; in a folder the game may not write to, an existing lock
// file is still taken. A link at `path` is never followed, to a file or to nowhere: it is a lock
// that cannot be taken ("Too many levels of symbolic links"). A lock that cannot be taken is no
// failure of the game: the holder decides what to do without it, and problem() says why.
class fileLock {
public:
    explicit fileLock(const std::filesystem::path& path, std::chrono::milliseconds patience = kLockPatience);
    ~fileLock();
    fileLock(const fileLock&) = delete;
    fileLock& operator=(const fileLock&) = delete;

    bool held() const { return !m_problem; }
    // Why the lock is not held ("Read-only file system", "another game holds it"), nullopt when it is.
    const std::optional<std::string>& problem() const { return m_problem; }

private:
    int m_handle = -1;
    std::optional<std::string> m_problem;
};

}  // namespace korvane
