/*
 * Turns a screen mode into four lines of text and back, and loads and saves that text at a path.
 * Reading goes line by line in a fixed order, and the first fault ends it with the default mode
 * and a reason, so a half-read mode never gets out. At the start of the game, rememberedScreenMode
 * joins the two directions: it loads the file and, if there was a problem, reports it and writes
 * the default back.
 */
#include "app/screenModeFile.hpp"

#include "base/atomicFile.hpp"

#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

namespace korvane {

namespace {

constexpr const char* kVersionLine = "korvane screen mode 1";
constexpr const char* kFormatName = "korvane screen mode ";
constexpr std::size_t kLargestFile = 256;  // the file is four short lines

// A whole number of one to five digits from `at` in `line`, which moves past it.
std::optional<unsigned> readNumber(const std::string& line, std::size_t& at) {
    unsigned value = 0;
    std::size_t digits = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        // The digits are counted before the value grows, so it stays at 99999 or below and cannot
        // overflow. Leading zeros count too: "00640" reads as 640, "000640" is refused.
        if (++digits > 5) return std::nullopt;
        value = value * 10 + static_cast<unsigned>(line[at] - '0');
        ++at;
    }
    if (digits == 0) return std::nullopt;
    return value;
}

// The version a first line names ("korvane screen mode 2"); nullopt for another file.
std::optional<unsigned> versionOf(const std::string& line) {
    const std::string name = kFormatName;
    if (line.compare(0, name.size(), name) != 0) return std::nullopt;
    std::size_t at = name.size();
    const std::optional<unsigned> version = readNumber(line, at);
    // Anything left on the line, such as the x in "2x" or a sixth digit, means this is not a
    // version line.
    if (at != line.size()) return std::nullopt;
    return version;
}

// "window W H" with each side in range; nullopt otherwise.
std::optional<std::pair<unsigned, unsigned>> readWindowLine(const std::string& line) {
    const std::string word = "window ";
    if (line.compare(0, word.size(), word) != 0) return std::nullopt;
    std::size_t at = word.size();
    const std::optional<unsigned> width = readNumber(line, at);
    // Exactly one space may part the numbers; at a second one the height would have no digit to
    // start with. The length is tested before the character is looked at.
    if (!width || at >= line.size() || line[at] != ' ') return std::nullopt;
    ++at;
    const std::optional<unsigned> height = readNumber(line, at);
    if (!height || at != line.size()) return std::nullopt;
    if (*width < kSmallestWindowWidth || *height < kSmallestWindowHeight || *width > kLargestWindowSide ||
        *height > kLargestWindowSide)
        return std::nullopt;
    return std::make_pair(*width, *height);
}

}  // namespace

screenModeReading readScreenMode(std::istream& stream) {
    // One byte more than the limit is asked for, so a file of 256 bytes can be told from a larger
    // one without reading the rest.
    std::string text(kLargestFile + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short file sets the stream's fail state, which is expected here; gcount tells how much
    // really arrived.
    text.resize(static_cast<std::size_t>(stream.gcount()));
    const auto fail = [](const std::string& why) { return screenModeReading{screenMode{}, why}; };
    if (text.size() > kLargestFile) return fail("too large");
    if (text.empty()) return fail("empty");

    screenModeReading reading;
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Every line needs its newline, the last one too, so a file cut right after "end" counts
        // as truncated.
        if (end == std::string::npos) return fail("truncated");
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        switch (lineNumber) {
            case 1:
                if (line == kVersionLine) break;
                // A first line ending in 2 is reported as "version 2, not 1", which tells another
                // format version from a foreign file.
                if (const auto version = versionOf(line))
                    return fail("version " + std::to_string(*version) + ", not 1");
                return fail("not a screen mode file");
            case 2:
                if (line == "mode fullscreen")
                    reading.mode.fullscreen = true;
                else if (line == "mode window")
                    reading.mode.fullscreen = false;
                else
                    return fail(where + "not a mode");
                break;
            case 3: {
                const auto size = readWindowLine(line);
                if (!size) return fail(where + "not a window size from 640x480 to 16384x16384");
                reading.mode.windowWidth = size->first;
                reading.mode.windowHeight = size->second;
                break;
            }
            case 4:
                if (line != "end") return fail(where + "no end");
                break;
            // Even an empty fifth line is refused.
            default: return fail(where + "text after the end");
        }
    }
    // Catches a file that stops cleanly between lines, for example right after the window size.
    if (lineNumber < 4) return fail("truncated");
    return reading;
}

// The order, the single spaces and the final newline must match what readScreenMode expects; a
// change here needs the same change there.
std::string writeScreenMode(const screenMode& mode) {
    std::ostringstream text;
    text << kVersionLine << '\n'
         << "mode " << (mode.fullscreen ? "fullscreen" : "window") << '\n'
         << "window " << mode.windowWidth << ' ' << mode.windowHeight << '\n'
         << "end\n";
    return text.str();
}

screenModeReading loadScreenMode(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code the test does not throw, and a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::exists(path, error)) return {};
    // Binary mode passes carriage returns through unchanged, so a file with Windows line endings
    // is refused on any platform.
    std::ifstream file(path, std::ios::binary);
    if (!file) return {screenMode{}, "cannot be opened"};
    return readScreenMode(file);
}

std::optional<std::string> saveScreenMode(const screenMode& mode, const std::filesystem::path& path) {
    return replaceFileAtomically(path, writeScreenMode(mode));
}

screenMode rememberedScreenMode(const std::filesystem::path& path, std::ostream& err) {
    const screenModeReading reading = loadScreenMode(path);
    if (!reading.problem) return reading.mode;
    err << "korvane: the screen mode file " << path.string() << " is damaged (" << *reading.problem
        << "); the game starts fullscreen and keeps that" << std::endl;
    // On a problem reading.mode is the default. Saving it spares the next start the same
    // complaint; if saving fails, the game still starts with it.
    if (const auto failed = saveScreenMode(reading.mode, path))
        err << "korvane: could not save the screen mode to " << path.string() << ": " << *failed << std::endl;
    return reading.mode;
}

}  // namespace korvane
