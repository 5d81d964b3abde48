#include "files/fileLock.hpp"

#include <cerrno>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvane {

namespace {

// How often a held lock is tried again.
constexpr std::chrono::milliseconds kLockRetry{10};

// A link at the lock's name is never followed: it could make the game create a file anywhere.
int openLockFile(const std::filesystem::path& path) {
    int handle = -1;
    do {
        handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (handle < 0 && errno == EINTR);
    if (handle >= 0 || (errno != EROFS && errno != EACCES && errno != EPERM)) return handle;
    // A lock file that cannot be written to still takes a lock; the reason stays the first one's.
    const int failure = errno;
    handle = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) errno = failure;
    return handle;
}

}  // namespace

fileLock::fileLock(const std::filesystem::path& path, std::chrono::milliseconds patience) {
    if (path.has_parent_path()) {
        // A folder that cannot be made is reported as the lock file that cannot be opened in it.
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    m_handle = openLockFile(path);
    if (m_handle < 0) {
        m_problem = std::generic_category().message(errno);
        return;
    }
    const auto giveUpAt = std::chrono::steady_clock::now() + patience;
    while (::flock(m_handle, LOCK_EX | LOCK_NB) < 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            m_problem = std::generic_category().message(errno);
            return;
        }
        if (std::chrono::steady_clock::now() >= giveUpAt) {
            m_problem = "another game holds it";
            return;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
}

fileLock::~fileLock() {
    // Closing the file releases the lock.
    if (m_handle >= 0) ::close(m_handle);
}

}  // namespace korvane
