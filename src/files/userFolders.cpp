/*
 * Looks through user-dirs.dirs in the config folder for the documents folder and then the download
 * folder. namedFolder turns one line into a path or nothing, and playerFilesFolder returns the
 * first path that passes its checks. A missing file or no match falls through to home, then to the
 * working folder.
 */
#include "files/userFolders.hpp"

#include "files/textFile.hpp"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace korvane {

namespace {

// user-dirs.dirs is a dozen short lines.
constexpr std::size_t kLargestDirsFile = 16 * 1024;

// The folder a line of user-dirs.dirs names for `name` ('XDG_DOCUMENTS_DIR="$HOME/Documents"'),
// "$HOME/" standing for the home folder; nullopt for a line of another name or shape.
std::optional<std::filesystem::path> namedFolder(std::string_view line, std::string_view name,
                                                 const std::filesystem::path& home) {
    // The name is compared first, so the second substr starts within the line and cannot throw.
    // XDG_DOWNLOAD_DIR="/data" leaves /data and its closing quote for the next step.
    if (line.substr(0, name.size()) != name || line.substr(name.size()).substr(0, 2) != "=\"") return std::nullopt;
    std::string_view value = line.substr(name.size() + 2);
    if (value.empty() || value.back() != '"') return std::nullopt;
    value.remove_suffix(1);
    constexpr std::string_view kHome = "$HOME";
    if (value.substr(0, kHome.size()) == kHome) {
        value.remove_prefix(kHome.size());
        if (home.empty()) return std::nullopt;
        if (value.empty()) return home;
        if (value.front() != '/') return std::nullopt;
        // The slash is dropped because joining an absolute path would replace home: "$HOME/Music"
        // with home /home/p gives /home/p/Music.
        return home / std::filesystem::path(std::string(value.substr(1)));
    }
    if (value.empty() || value.front() != '/') return std::nullopt;
    return std::filesystem::path(std::string(value));
}

}  // namespace

std::filesystem::path playerFilesFolder(const environmentReader& environment) {
    const auto variable = [&](const char* name) -> std::string {
        const char* value = environment ? environment(name) : std::getenv(name);
        return value ? value : "";
    };
    const std::filesystem::path home = variable("HOME");
    std::filesystem::path config = variable("XDG_CONFIG_HOME");
    // Without a home, .config would be looked for in the working folder.
    if (config.empty() && !home.empty()) config = home / ".config";

    std::error_code error;
    if (!config.empty()) {
        std::ifstream file(config / "user-dirs.dirs", std::ios::binary);
        std::string text = file ? readAtMost(file, kLargestDirsFile) : "";
        if (text.size() > kLargestDirsFile) text.clear();
        // The names are the outer loop, so a usable documents line wins even where the download
        // line stands above it.
        for (const std::string_view name : {"XDG_DOCUMENTS_DIR", "XDG_DOWNLOAD_DIR"}) {
            textLines lines(text);
            while (!lines.done()) {
                const std::optional<std::string_view> line = lines.next();
                if (!line) break;
                const std::optional<std::filesystem::path> folder = namedFolder(*line, name, home);
                // "$HOME/" alone is the desktop's way of saying there is no such folder.
                if (folder && *folder != home && std::filesystem::is_directory(*folder, error)) return *folder;
            }
        }
    }
    if (!home.empty() && std::filesystem::is_directory(home, error)) return home;
    // With an error code a failure gives an empty path instead of an exception.
    return std::filesystem::current_path(error);
}

}  // namespace korvane
