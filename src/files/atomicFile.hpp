#pragma once
// Writing a file so that a reader finds either the old file or the new one, never a part, even
// after a crash or a power cut, and so that a full disk costs nothing already kept.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace korvane {

// The system calls a replacement makes, one method each, so that a test can log their order or
// make one of them fail. Each returns 0, or the errno value of its failure.
class fileCalls {
public:
    virtual ~fileCalls() = default;
    // Creates the file at `path` for writing and sets `handle`, only when nothing has that name:
    // a file, a folder or a link there (even one to nowhere) is never opened, and gives EEXIST.
    virtual int create(const std::filesystem::path& path, int& handle) = 0;
    // Writes at most `size` bytes and says how many in `written` (at least one on success).
    virtual int write(int handle, const char* bytes, std::size_t size, std::size_t& written) = 0;
    // Puts the file's bytes on the disk (fsync).
    virtual int sync(int handle) = 0;
    virtual int close(int handle) = 0;
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Puts the folder's names on the disk, so that a file renamed or made in it survives a power
    // cut. A file system that cannot do this for a folder does what it can, and that is no failure.
    virtual int syncFolder(const std::filesystem::path& folder) = 0;
    virtual void remove(const std::filesystem::path& path) = 0;
};

// The operating system's own calls.
fileCalls& systemFileCalls();

// Replaces the file at `path` with `contents`: they are written into a temporary file beside it,
// which is synced to the disk and then renamed over the old one, and then the folder is synced;
// the folder is created if it is missing. The temporary file has a fresh name of its own (the
// path, a dot, 16 random hex digits and ".tmp") and is created for this write alone, so two
// writers of one file never share one, and nothing left or planted in the folder, a link above
// all, is written through or stands in the way. On any failure before the rename (a full disk
// among them) the old file is left as it was, the temporary one is removed, and the result is
// the reason ("No space left on device"); nullopt when the file was replaced. A folder that
// cannot be synced after the rename is a failure too, though the new file is then in place.
std::optional<std::string> replaceFileAtomically(const std::filesystem::path& path, const std::string& contents,
                                                 fileCalls& calls = systemFileCalls());

// Moves a damaged file out of the way, for the player to look at: to `path` with ".bad" added,
// or ".bad.2" and on up to ".bad.99" when that is taken. The new name, or nullopt when none was
// free or the file could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path);

}  // namespace korvane
