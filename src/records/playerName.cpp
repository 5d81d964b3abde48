/*
 * Keeps the player's name in a three-line text file and suggests a first one from the login.
 * rememberedPlayerName goes through loadPlayerName to readPlayerName, and the nameReading handed
 * back separates a missing file (neither name nor problem) from a damaged one (a problem). Reading
 * enforces isPlayerName, but writing does not test the name, so callers must pass one that
 * satisfies it or the next read will refuse the file.
 */
#include "records/playerName.hpp"

#include "files/atomicFile.hpp"
#include "files/textFile.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <ostream>
#include <system_error>
#include <vector>

namespace korvane {

namespace {

constexpr std::string_view kVersionLine = "korvane player 1";
constexpr std::string_view kFormatName = "korvane player ";
constexpr std::string_view kNameWords = "name ";
// The longest valid file has 39 bytes: 17 for the version line, 18 for a twelve-character name and
// 4 for the end, line breaks included.
constexpr std::size_t kLargestNameFile = 64;  // three short lines
// A login name is looked at no further than this.
constexpr std::size_t kLongestLogin = 256;

}  // namespace

// Plain ranges instead of the library's character classes keep the answer independent of the
// locale.
bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_';
}

bool isPlayerName(std::string_view name) {
    // The empty test must come first, since front() and back() need at least one character.
    return !name.empty() && name.size() <= kLongestName && name.front() != ' ' && name.back() != ' ' &&
           std::all_of(name.begin(), name.end(), isNameCharacter);
}

std::string nameFromLogin(std::string_view login) {
    std::string name;
    // The limit of twelve counts characters kept, not characters read, and spaces are skipped
    // until something else has been kept.
    for (std::size_t i = 0; i < login.size() && i < kLongestLogin && name.size() < kLongestName; ++i)
        if (isNameCharacter(login[i]) && !(name.empty() && login[i] == ' ')) name += login[i];
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // Cutting at twelve can leave a space at the end, so it is trimmed after the loop:
    // "abcdefghijk lm" becomes "abcdefghijk".
    return name.empty() ? "Player" : name;
}

std::string loginPlayerName() {
    std::vector<char> buffer(4096);
    passwd account{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the account has no entry, leaving found null, so both are
    // tested. The name points into buffer, which must outlive the call; an entry too large for it
    // falls through to the environment.
    if (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return nameFromLogin(found->pw_name);
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* login = std::getenv(variable)) return nameFromLogin(login);
    return nameFromLogin("");
}

nameReading readPlayerName(std::istream& stream) {
    const std::string text = readAtMost(stream, kLargestNameFile);
    const auto fail = [](const std::string& why) { return nameReading{std::nullopt, why}; };
    if (text.size() > kLargestNameFile) return fail("too large");
    if (text.empty()) return fail("empty");

    nameReading reading;
    textLines lines(text);
    while (!lines.done()) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) return fail("truncated");
        const std::string where = "line " + std::to_string(lines.number()) + ": ";
        switch (lines.number()) {
            case 1:
                if (*line == kVersionLine) break;
                // Another version number is reported as such, so that a file in a different format
                // is not described as something else altogether.
                if (const auto version = versionNamed(*line, kFormatName, 0, 99999, 5))
                    return fail("version " + std::to_string(*version) + ", not 1");
                return fail("not a player file");
            case 2:
                // The prefix test comes first because substr throws when its start lies beyond the
                // line's end, as it would for a line shorter than "name ".
                if (line->substr(0, kNameWords.size()) != kNameWords || !isPlayerName(line->substr(kNameWords.size())))
                    return fail(where + "not a name of 1 to 12 letters, digits, spaces, - or _");
                reading.name = std::string(line->substr(kNameWords.size()));
                break;
            case 3:
                if (*line != "end") return fail(where + "no end");
                break;
            default: return fail(where + "text after the end");
        }
    }
    // A file that stops neatly after its first or second line passes the loop, so the missing end
    // is caught here and a name already read is dropped.
    if (lines.number() < 3) return fail("truncated");
    return reading;
}

std::string writePlayerName(const std::string& name) {
    return std::string(kVersionLine) + "\n" + std::string(kNameWords) + name + "\nend\n";
}

nameReading loadPlayerName(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    // Everything else that is not a regular file, a directory for instance or a path whose status
    // cannot be read, is a problem and not a missing name.
    if (status.type() != std::filesystem::file_type::regular) return {std::nullopt, "not a file"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, "cannot be opened"};
    return readPlayerName(file);
}

std::optional<std::string> savePlayerName(const std::string& name, const std::filesystem::path& path) {
    return replaceFileAtomically(path, writePlayerName(name));
}

std::optional<std::string> rememberedPlayerName(const std::filesystem::path& path, std::ostream& err) {
    const nameReading reading = loadPlayerName(path);
    // A missing file also leaves here, with no name and nothing reported; only damage goes on to
    // be set aside.
    if (!reading.problem) return reading.name;
    const std::optional<std::filesystem::path> aside = setAside(path);
    err << "korvane: the player file " << path.string() << " is damaged (" << *reading.problem << ")"
        << (aside ? "; kept as " + aside->string() + ", the game asks for the name again" : std::string()) << std::endl;
    return std::nullopt;
}

}  // namespace korvane
