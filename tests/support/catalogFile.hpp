#pragma once
// The build's compiled catalogs, read back for the tests: the languages there are, and each
// catalog's texts and translations.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace korvane::testing {

struct catalogText {
    std::string original;     // "context\4text" for a text in a context; "one\0many" for a count
    std::string translation;  // the forms of a count NUL-separated
};

// The texts of a compiled catalog (GNU .mo, little-endian, as msgfmt writes on this machine);
// empty when the file cannot be read whole.
inline std::vector<catalogText> readCatalog(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto word = [&](std::size_t at) -> std::uint32_t {
        if (at + 4 > bytes.size()) return 0;
        return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 | std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
    };
    if (word(0) != 0x950412deu) return {};
    const std::uint32_t count = word(8), originals = word(12), translations = word(16);
    const auto text = [&](std::uint32_t table, std::uint32_t index) {
        const std::uint32_t length = word(table + 8 * index), offset = word(table + 8 * index + 4);
        return offset + std::size_t(length) <= bytes.size() ? bytes.substr(offset, length) : std::string();
    };
    std::vector<catalogText> texts;
    for (std::uint32_t i = 0; i < count; ++i) texts.push_back({text(originals, i), text(translations, i)});
    return texts;
}

// The languages the build compiled, the pseudo-language among them.
inline std::vector<std::string> builtLanguages() {
    std::vector<std::string> languages;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KORVANE_GAME_DIR) + "/locale", ignored)) {
        if (std::filesystem::exists(entry.path() / "LC_MESSAGES" / "korvane.mo")) {
            languages.push_back(entry.path().filename().string());
        }
    }
    return languages;
}

}  // namespace korvane::testing
