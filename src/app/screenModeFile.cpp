/*
 * Turns the remembered screen mode into four lines of text and back, and decides what the game
 * starts with when that text is bad. Reading is strict and all or nothing: the line number picks
 * the check, and the first mismatch gives up with a short reason and the default mode. Loading and
 * saving only add the file around the text reader and writer. At startup the load comes first, and
 * its reason, if there is one, triggers a message and a save of the default.
 */
#include "app/screenModeFile.hpp"

#include "files/atomicFile.hpp"
#include "files/textFile.hpp"

#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace korvane {

namespace {

constexpr const char* kVersionLine = "korvane screen mode 1";
constexpr const char* kFormatName = "korvane screen mode ";
constexpr std::size_t kLargestFile = 256;  // the file is four short lines

// The version a first line names ("korvane screen mode 2"); nullopt for another file.
std::optional<long long> versionOf(std::string_view line) { return versionNamed(line, kFormatName, 0, 99999, 5); }

// "window W H" with each side in range; nullopt otherwise.
std::optional<std::pair<unsigned, unsigned>> readWindowLine(std::string_view line) {
    const std::vector<std::string> fields = fieldsOf(line, 3);
    if (fields.size() != 3 || fields[0] != "window") return std::nullopt;
    const auto width = wholeNumber(fields[1], kSmallestWindowWidth, kLargestWindowSide, 5);
    const auto height = wholeNumber(fields[2], kSmallestWindowHeight, kLargestWindowSide, 5);
    if (!width || !height) return std::nullopt;
    // Both numbers lie between 480 and 16384 by now, so the casts to unsigned lose nothing.
    return std::make_pair(static_cast<unsigned>(*width), static_cast<unsigned>(*height));
}

}  // namespace

screenModeReading readScreenMode(std::istream& stream) {
    const std::string text = readAtMost(stream, kLargestFile);
    // Builds a fresh default instead of returning what was read so far: a good "mode window"
    // followed by a bad size still gives fullscreen with 1280x720.
    const auto fail = [](const std::string& why) { return screenModeReading{screenMode{}, why}; };
    if (text.size() > kLargestFile) return fail("too large");
    if (text.empty()) return fail("empty");

    screenModeReading reading;
    textLines lines(text);
    while (!lines.done()) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) return fail("truncated");
        const std::string where = "line " + std::to_string(lines.number()) + ": ";
        switch (lines.number()) {
            case 1:
                if (*line == kVersionLine) break;
                // Separates a file of another version from a foreign one, for the message only:
                // "korvane screen mode 2" gives "version 2, not 1", and both are refused.
                if (const auto version = versionOf(*line))
                    return fail("version " + std::to_string(*version) + ", not 1");
                return fail("not a screen mode file");
            case 2:
                if (*line == "mode fullscreen")
                    reading.mode.fullscreen = true;
                else if (*line == "mode window")
                    reading.mode.fullscreen = false;
                else
                    return fail(where + "not a mode");
                break;
            case 3: {
                const auto size = readWindowLine(*line);
                if (!size) return fail(where + "not a window size from 640x480 to 16384x16384");
                reading.mode.windowWidth = size->first;
                reading.mode.windowHeight = size->second;
                break;
            }
            case 4:
                if (*line != "end") return fail(where + "no end");
                break;
            default: return fail(where + "text after the end");
        }
    }
    // Text that stops after a whole line ends the loop without a complaint, so three good lines
    // without "end" are caught only here.
    if (lines.number() < 4) return fail("truncated");
    return reading;
}

// The size is written unchecked. A width of 600 would be saved, then refused by readWindowLine at
// the next load.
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
    // With the error code, exists does not throw; a path that cannot be examined gives false and
    // so counts as missing.
    if (!std::filesystem::exists(path, error)) return {};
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
    // The mode saved here is the default, since every problem comes with it. If the save fails the
    // game still starts with it.
    if (const auto failed = saveScreenMode(reading.mode, path))
        err << "korvane: could not save the screen mode to " << path.string() << ": " << *failed << std::endl;
    return reading.mode;
}

}  // namespace korvane
