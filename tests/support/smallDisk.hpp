#pragma once
// A small disk of its own (tmpfs) for a test that needs a full disk or a read-only folder for
// real. Mounting takes root: without it the disk is not there and the test skips.

#include <cstddef>
#include <filesystem>
#include <string>

namespace korvane::testing {

class scopedSmallDisk {
public:
    // Mounts a disk of `bytes` on `folder` (made if missing) for the life of the object.
    explicit scopedSmallDisk(const std::filesystem::path& folder, std::size_t bytes = 64 * 1024);
    ~scopedSmallDisk();
    scopedSmallDisk(const scopedSmallDisk&) = delete;
    scopedSmallDisk& operator=(const scopedSmallDisk&) = delete;

    bool mounted() const { return m_problem.empty(); }
    // Why the disk could not be mounted ("Operation not permitted").
    const std::string& problem() const { return m_problem; }

    // Takes every byte left with a file of its own ("filler"); the files already there stay.
    void fill() const;
    // Makes the disk read-only; its files stay as they are.
    void makeReadOnly() const;

private:
    std::filesystem::path m_folder;
    std::string m_problem;
};

}  // namespace korvane::testing
