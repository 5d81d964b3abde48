/*
 * Turns the controls into a short text and back. Reading starts from the defaults and lets each
 * line change one setting, marking it in a table of lines seen so that a repeat is refused; the
 * bindings are judged together only after the last line. The first problem ends the reading and
 * gives back the defaults with a reason. Writing leaves out the bindings that equal the defaults,
 * which the reader then supplies again. At the start of the game, a file with a problem is also
 * reported and set aside.
 */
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

// An empty place, `none` in any case.
bool isNone(std::string_view field) {
    if (field.size() != 4) return false;
    std::string lower(field);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower == "none";
}

// The place of a key: a name or none, in any case.
std::optional<sf::Keyboard::Key> keyOrNone(std::string_view field) {
    // Unknown is a good answer, an empty place; nullopt means the word is neither none nor a key's
    // name.
    if (isNone(field)) return sf::Keyboard::Unknown;
    return keyNamed(field);
}

// Which lines the file has had: two for each action (its keys, its button), then the fire mode
// and the introductions.
constexpr std::size_t kFireLine = 2 * kBoundActionCount;
constexpr std::size_t kIntroductionsLine = kFireLine + 1;
// With eight actions the bindings take places 0 to 15, the fire mode 16, the introductions 17 and
// the loops 18, which makes 19 in all. linesSeen takes its size from this last index, so a further
// kind of line must move that size along.
constexpr std::size_t kLoopsLine = kIntroductionsLine + 1;
using linesSeen = std::array<bool, kLoopsLine + 1>;

// "keys ACTION KEY [KEY]" or "button ACTION N|none" into the controls; the problem, if any.
std::optional<std::string> readBinding(const std::vector<std::string>& fields, controlSettings& controls,
                                       linesSeen& seen) {
    const bool keys = fields[0] == "keys";
    if (fields.size() < 3) return std::string("no ") + (keys ? "key" : "button");
    const std::optional<boundAction> what = boundActionNamed(fields[1]);
    if (!what) return std::string("not an action");
    // An action's two places stand side by side: fire is action 4, so its keys line marks place 8
    // and its button line place 9.
    bool& read = seen[2 * static_cast<std::size_t>(*what) + (keys ? 0 : 1)];
    if (read) return std::string("a second ") + fields[0] + " line for " + fields[1];
    read = true;
    // Starts from what is bound so far, so that a keys line leaves the button alone and a button
    // line the keys, in whichever order they come.
    actionKeys bound = controls.bindings.of(*what);
    if (keys) {
        if (fields.size() > 2 + kKeysPerAction) return std::string("more than two keys");
        // Both places are emptied first, so a line naming one key leaves the second place empty;
        // the default second key does not stay.
        bound.keys = {sf::Keyboard::Unknown, sf::Keyboard::Unknown};
        for (std::size_t i = 2; i < fields.size(); ++i) {
            const std::optional<sf::Keyboard::Key> key = keyOrNone(fields[i]);
            if (!key) return std::string("not a key");
            bound.keys[i - 2] = *key;
        }
    } else {
        if (fields.size() != 3) return std::string("more than one button");
        if (isNone(fields[2])) {
            bound.button.reset();
        } else {
            const std::optional<long long> button = wholeNumber(fields[2], 0, kPadButtonCount - 1, 2);
            // The 31 is spelled out in the text and does not follow kPadButtonCount by itself.
            if (!button) return std::string("not a button from 0 to 31");
            bound.button = static_cast<unsigned>(*button);
        }
    }
    controls.bindings.set(*what, bound);
    return std::nullopt;
}

// One line between the first and `end` into the controls: a mode or a binding. The problem, if
// any.
std::optional<std::string> readLine(std::string_view line, controlSettings& controls, linesSeen& seen) {
    const std::vector<std::string> fields = fieldsOf(line, 4);
    if (fields[0] == "keys" || fields[0] == "button") return readBinding(fields, controls, seen);
    if (fields[0] == "loops") {
        // What follows the boss; a file without the line, as older games wrote, keeps the victory.
        if (seen[kLoopsLine]) return std::string("a second loops line");
        seen[kLoopsLine] = true;
        if (fields.size() != 2 || (fields[1] != "off" && fields[1] != "on")) return std::string("not a loops mode");
        controls.loops = fields[1] == "on" ? loopMode::on : loopMode::off;
        return std::nullopt;
    }
    const bool fire = fields[0] == "fire";
    if (!fire && fields[0] != "introductions") return std::string("not a binding");
    bool& read = seen[fire ? kFireLine : kIntroductionsLine];
    if (read) return "a second " + fields[0] + " line";
    read = true;
    // A missing or an extra word gives an empty mode, which matches nothing below: "fire" alone
    // and "fire hold now" both end as not a fire mode.
    const std::string mode = fields.size() == 2 ? fields[1] : std::string();
    if (fire && (mode == "tap" || mode == "hold")) {
        controls.fire = mode == "hold" ? fireMode::hold : fireMode::tap;
    } else if (!fire && (mode == "skippable" || mode == "full")) {
        controls.introductions = mode == "full" ? introductionMode::full : introductionMode::skippable;
    } else {
        return std::string(fire ? "not a fire mode" : "not an introductions mode");
    }
    return std::nullopt;
}

// Whether the text's last line, after its last line break, is `end` (CR and all): an editor may
// save the file without a break after it.
bool endsWithEndUnbroken(std::string_view text) {
    const std::size_t lastBreak = text.rfind('\n');
    std::string_view last = lastBreak == std::string_view::npos ? text : text.substr(lastBreak + 1);
    if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
    return last == "end";
}

// Unknown needs its own word because keyName gives "?" for it, which the reader would refuse as
// not a key.
std::string keyField(sf::Keyboard::Key key) { return key == sf::Keyboard::Unknown ? "none" : keyName(key); }

}  // namespace

controlsReading readControls(std::istream& stream) {
    std::string text = readAtMost(stream, kLargestFile);
    // Each failure carries fresh default controls, so nothing from the lines read before the
    // problem reaches the caller.
    const auto fail = [](const std::string& why) { return controlsReading{controlSettings{}, why}; };
    if (text.size() > kLargestFile) return fail("too large");
    if (text.empty()) return fail("empty");
    // The missing break is added only after a last line that is exactly end. A text that stops in
    // the middle of another line stays as it is, so a cut-off file is not taken for a whole one.
    if (endsWithEndUnbroken(text)) text += '\n';

    controlsReading reading;
    linesSeen seen{};
    bool ended = false;
    textLines lines(text);
    while (!lines.done()) {
        std::optional<std::string_view> line = lines.next();
        if (!line) return fail("truncated");
        // A line ended by CR LF, as some editors write it, is the same line.
        if (!line->empty() && line->back() == '\r') line->remove_suffix(1);
        const std::string where = "line " + std::to_string(lines.number()) + ": ";
        // Tested before the line is compared with end, so a second end is refused as well.
        if (ended) return fail(where + "text after the end");
        if (lines.number() == 1) {
            if (*line == kVersionLine) continue;
            // Another version is told apart from a text of some other kind. Version 2 gives
            // "version 2, not 1" and sets newerVersion; version 0 gives the same kind of problem
            // but counts as damaged.
            const auto version = versionNamed(*line, kFormatName, 0, 99999, 5);
            if (!version) return fail("not a controls file");
            controlsReading other = fail("version " + std::to_string(*version) + ", not 1");
            other.newerVersion = *version > 1;
            return other;
        }
        if (*line == "end") {
            ended = true;
            continue;
        }
        if (const auto problem = readLine(*line, reading.controls, seen)) return fail(where + *problem);
    }
    // Catches a file that was cut exactly at a line break: its remaining lines are all whole, and
    // only the missing end shows the loss.
    if (!ended) return fail("truncated");
    // The table can be judged only now. Two lines that swap keys between actions clash for a
    // moment after the first of them, and the lines may come in any order. A problem found here
    // concerns the whole, so it names no line.
    if (const auto problem = reading.controls.bindings.problem()) return fail(*problem);
    return reading;
}

// The modes are written even when they are the defaults, the bindings only when they differ. A
// binding left out therefore follows the defaults of the game that reads the file.
// introductionsSeen is not written, so it comes back as 0.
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
        // The comparison includes the order of the two keys, so the default keys in swapped places
        // are written too. The first place is written even when empty, to hold its position:
        // Unknown and W become "none W", while W and Unknown become just "W".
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
    // Only a file known to be missing counts as no problem. A directory, or a path whose status
    // cannot be read, falls to the next test and is reported; the error code keeps status from
    // throwing.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (status.type() != std::filesystem::file_type::regular) return {controlSettings{}, "not a file"};
    // Binary mode leaves the line ends as they stand in the file; readControls drops the CR
    // itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) return {controlSettings{}, "cannot be opened"};
    return readControls(file);
}

std::optional<std::string> saveControls(const controlSettings& controls, const std::filesystem::path& path) {
    return replaceFileAtomically(path, writeControls(controls));
}

controlsReading rememberedControls(const std::filesystem::path& path, std::ostream& err) {
    const controlsReading reading = loadControls(path);
    // A missing file has no problem either, so a first start returns here without a message.
    if (!reading.problem) return reading;
    const std::optional<std::filesystem::path> aside = setAside(path);
    err << "The controls file " << path.string() << " is damaged (" << *reading.problem << "); "
        << (aside ? "kept as " + aside->string() : std::string("it could not be set aside"))
        << ", playing with the default controls" << std::endl;
    // The reading keeps its problem along with the default controls, so the caller can still ask
    // fault() why the defaults are in force.
    return reading;
}

}  // namespace korvane
