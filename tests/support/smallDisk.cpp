/*
 * Mounts a tmpfs of a fixed size on a folder and unmounts it when the object goes. A failed mount
 * does not throw: its reason is kept and tells the destructor to unmount nothing. A test therefore
 * checks mounted() before it fills the disk or makes it read-only.
 */
#include "support/smallDisk.hpp"

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace korvane::testing {

scopedSmallDisk::scopedSmallDisk(const std::filesystem::path& folder, std::size_t bytes) : m_folder(folder) {
    std::filesystem::create_directories(folder);
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) < 0)
        m_problem = std::generic_category().message(errno);
}

scopedSmallDisk::~scopedSmallDisk() {
    // Detaching works even while a file on the disk is still open, where a plain unmount would
    // fail as busy.
    if (mounted()) ::umount2(m_folder.c_str(), MNT_DETACH);
}

void scopedSmallDisk::fill() const {
    const std::filesystem::path filler = m_folder / "filler";
    const int handle = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (handle < 0) throw std::runtime_error("cannot fill the small disk");
    const std::vector<char> block(4096, 'f');
    // Whole blocks until one no longer fits, then single bytes for what is left of a block.
    for (std::size_t size : {block.size(), std::size_t{1}}) {
        while (::write(handle, block.data(), size) > 0) {
        }
    }
    // Kept before close, which may overwrite the reason the last write failed.
    const int failure = errno;
    ::close(handle);
    if (failure != ENOSPC) throw std::runtime_error("the small disk did not fill up");
}

void scopedSmallDisk::makeReadOnly() const {
    if (::mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) < 0)
        throw std::runtime_error("cannot make the small disk read-only");
}

}  // namespace korvane::testing
