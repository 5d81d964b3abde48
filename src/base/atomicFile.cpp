/*
 * Both functions hand failure back in their return value, using the filesystem calls that fill an
 * error code instead of throwing. Each relies on a rename within the file's own folder, and they
 * share no state.
 */
#include "base/atomicFile.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace korvane {

namespace {

// How many ".bad" names a damaged file may take before the game stops setting files aside.
constexpr int kBadCopies = 99;

}  // namespace

std::optional<std::string> replaceFileAtomically(const std::filesystem::path& path, const std::string& contents) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A bare file name has no parent, so there is no folder to create.
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
        if (error) return error.message();
    }

    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::out | std::ios::trunc);
        if (!file) return std::string(std::strerror(errno));
        file << contents;
        // Pushes buffered text out now, so that a full disk shows in the check below.
        file.flush();
        if (!file) {
            file.close();
            fs::remove(temporary, error);
            return std::string("write failed");
        }
    }
    // The block above has closed the stream by now.
    fs::rename(temporary, path, error);
    if (error) {
        const std::string reason = error.message();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return reason;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> setAside(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (int copy = 1; copy <= kBadCopies; ++copy) {
        fs::path name = path;
        name += copy == 1 ? ".bad" : ".bad." + std::to_string(copy);
        // A rename can replace an existing file, so taken names are skipped to keep earlier
        // copies.
        if (fs::exists(name, error)) continue;
        fs::rename(path, name, error);
        // A failed move ends the search; only a taken name leads to the next number.
        if (error) return std::nullopt;
        return name;
    }
    return std::nullopt;
}

}  // namespace korvane
