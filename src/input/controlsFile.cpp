#include "input/controlsFile.hpp"

#include "files/atomicFile.hpp"
#include "files/textFile.hpp"
#include "input/keyNames.hpp"

#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace korvane {

namespace {

constexpr const char* kVersionLine = "korvane controls 1";
constexpr const char* kFormatName = "korvane controls ";
// Three lines, two for each action and the end are well under a kilobyte.
constexpr std::size_t kLargestFile = 2048;

// The place of a key: a name, or none.
std::optional<sf::Keyboard::Key> keyOrNone(std::string_view field) {
    if (field == "none") return sf::Keyboard::Unknown;
    return keyNamed(field);
}

// "keys ACTION KEY [KEY]" or "button ACTION N|none" into the controls; the problem, if any.
// `seen` marks the lines already read, two for each action.
std::optional<std::string> readBinding(std::string_view line, controlSettings& controls,
                                       std::array<bool, 2 * kBoundActionCount>& seen) {
    const std::vector<std::string> fields = fieldsOf(line, 4);
    const bool keys = fields[0] == "keys";
    if (!keys && fields[0] != "button") return std::string("not a binding");
    if (fields.size() < 3) return std::string("no ") + (keys ? "key" : "button");
    const std::optional<boundAction> what = boundActionNamed(fields[1]);
    if (!what) return std::string("not an action");
    bool& read = seen[2 * static_cast<std::size_t>(*what) + (keys ? 0 : 1)];
    if (read) return std::string("a second ") + fields[0] + " line for " + fields[1];
    read = true;
    actionKeys bound = controls.bindings.of(*what);
    if (keys) {
        if (fields.size() > 2 + kKeysPerAction) return std::string("more than two keys");
        bound.keys = {sf::Keyboard::Unknown, sf::Keyboard::Unknown};
        for (std::size_t i = 2; i < fields.size(); ++i) {
            const std::optional<sf::Keyboard::Key> key = keyOrNone(fields[i]);
            if (!key) return std::string("not a key");
            bound.keys[i - 2] = *key;
        }
    } else {
        if (fields.size() != 3) return std::string("more than one button");
        if (fields[2] == "none") {
            bound.button.reset();
        } else {
            const std::optional<long long> button = wholeNumber(fields[2], 0, kPadButtonCount - 1, 2);
            if (!button) return std::string("not a button from 0 to 31");
            bound.button = static_cast<unsigned>(*button);
        }
    }
    controls.bindings.set(*what, bound);
    return std::nullopt;
}

std::string keyField(sf::Keyboard::Key key) { return key == sf::Keyboard::Unknown ? "none" : keyName(key); }

}  // namespace

controlsReading readControls(std::istream& stream) {
    const std::string text = readAtMost(stream, kLargestFile);
    const auto fail = [](const std::string& why) { return controlsReading{controlSettings{}, why}; };
    if (text.size() > kLargestFile) return fail("too large");
    if (text.empty()) return fail("empty");

    controlsReading reading;
    std::array<bool, 2 * kBoundActionCount> seen{};
    bool ended = false;
    textLines lines(text);
    while (!lines.done()) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) return fail("truncated");
        const std::string where = "line " + std::to_string(lines.number()) + ": ";
        if (ended) return fail(where + "text after the end");
        switch (lines.number()) {
            case 1:
                if (*line == kVersionLine) break;
                if (const auto version = versionNamed(*line, kFormatName, 0, 99999, 5))
                    return fail("version " + std::to_string(*version) + ", not 1");
                return fail("not a controls file");
            case 2:
                if (*line == "fire tap")
                    reading.controls.fire = fireMode::tap;
                else if (*line == "fire hold")
                    reading.controls.fire = fireMode::hold;
                else
                    return fail(where + "not a fire mode");
                break;
            case 3:
                if (*line == "introductions skippable")
                    reading.controls.introductions = introductionMode::skippable;
                else if (*line == "introductions full")
                    reading.controls.introductions = introductionMode::full;
                else
                    return fail(where + "not an introductions mode");
                break;
            default:
                if (*line == "end") {
                    ended = true;
                    break;
                }
                if (*line == "loops off" || *line == "loops on") {
                    reading.controls.loops = *line == "loops on" ? loopMode::on : loopMode::off;
                    break;
                }
                if (const auto problem = readBinding(*line, reading.controls, seen)) return fail(where + *problem);
        }
    }
    if (!ended) return fail("truncated");
    if (const auto problem = reading.controls.bindings.problem()) return fail(*problem);
    return reading;
}

std::string writeControls(const controlSettings& controls) {
    const controlBindings defaults;
    std::ostringstream text;
    text << kVersionLine << '\n'
         << "fire " << (controls.fire == fireMode::hold ? "hold" : "tap") << '\n'
         << "introductions " << (controls.introductions == introductionMode::full ? "full" : "skippable") << '\n'
         << "loops " << (controls.loops == loopMode::on ? "on" : "off") << '\n';
    for (std::size_t i = 0; i < kBoundActionCount; ++i) {
        const auto what = static_cast<boundAction>(i);
        const actionKeys& bound = controls.bindings.of(what);
        const actionKeys& usual = defaults.of(what);
        if (bound.keys != usual.keys) {
            text << "keys " << boundActionName(what) << ' ' << keyField(bound.keys[0]);
            if (bound.keys[1] != sf::Keyboard::Unknown) text << ' ' << keyField(bound.keys[1]);
            text << '\n';
        }
        if (bound.button != usual.button) {
            text << "button " << boundActionName(what) << ' ';
            if (bound.button)
                text << *bound.button;
            else
                text << "none";
            text << '\n';
        }
    }
    text << "end\n";
    return text.str();
}

controlsReading loadControls(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (status.type() != std::filesystem::file_type::regular) return {controlSettings{}, "not a file"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return {controlSettings{}, "cannot be opened"};
    return readControls(file);
}

std::optional<std::string> saveControls(const controlSettings& controls, const std::filesystem::path& path) {
    return replaceFileAtomically(path, writeControls(controls));
}

controlSettings rememberedControls(const std::filesystem::path& path, std::ostream& err) {
    const controlsReading reading = loadControls(path);
    if (!reading.problem) return reading.controls;
    const std::optional<std::filesystem::path> aside = setAside(path);
    err << "The controls file " << path.string() << " is damaged (" << *reading.problem << "); "
        << (aside ? "kept as " + aside->string() : std::string("it could not be set aside"))
        << ", playing with the default controls" << std::endl;
    return reading.controls;
}

}  // namespace korvane
