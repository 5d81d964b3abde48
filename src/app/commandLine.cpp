/*
 * Turns the program's arguments into one commandLineReading and answers the requests that need no
 * game window. readCommandLine matches each argument against the kOptions table and gathers an
 * action, a file and a screen mode, or stops at the first argument it refuses. answerCommandLine
 * then prints the answer and gives an exit status, or gives nullopt when the caller has to carry
 * on with the action. A refusal is kept as an index into argv, so both steps need the same argv.
 * The desktop's size is unknown while reading, so windowSizeProblem checks it separately.
 */
#include "app/commandLine.hpp"

#include "app/friendRunCheck.hpp"
#include "input/controlsFile.hpp"
#include "records/dailyRun.hpp"
#include "records/friendRuns.hpp"
#include "records/scoreTable.hpp"

#include <array>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <string>

#include "buildVersion.hpp"  // KORVANE_VERSION and KORVANE_COMMIT_NOTE, made by the build

namespace korvane {

namespace {

// Ends the one-line message of a refused command line, so it holds no line break. The same text
// opens kHelp and has to be changed there too.
constexpr const char* kUsage =
    "usage: korvane [-h | --help | --version | --scores | --verify-replay FILE | --share-run FILE | "
    "--add-run FILE | [--replay FILE] [--fullscreen | --window[=WIDTHxHEIGHT]]]";

// The fixed part of the help, broken into lines by hand; helpText adds the keys after it. The
// window sizes are written out here while takeWindow uses constants, so the two must be kept in
// step.
constexpr const char* kHelp =
    "usage: korvane [-h | --help | --version | --scores | --verify-replay FILE | --share-run FILE | "
    "--add-run FILE | [--replay FILE] [--fullscreen | --window[=WIDTHxHEIGHT]]]\n"
    "Korvane, a fullscreen 2-D arcade shooter: three waves of alien ships, then the boss.\n"
    "\n"
    "  -h, --help             show this text and exit\n"
    "  --version              show the version and exit\n"
    "  --scores               show the ten best runs of each difficulty (data/scores), and the\n"
    "                         friends' runs and today's runs kept, and exit\n"
    "  --fullscreen           play on the whole screen, for this run only\n"
    "  --window               play in a 1280x720 window, for this run only\n"
    "  --window=WIDTHxHEIGHT  play in a window of that size (at least 640x480, at most the\n"
    "                         desktop's), e.g. --window=1024x576\n"
    "  --replay FILE          play a recorded run again, as it was played (P pauses, holding F\n"
    "                         plays at four times speed, Escape stops it), fullscreen or in\n"
    "                         the window --fullscreen or --window asks for\n"
    "  --verify-replay FILE   run a recording again without drawing, as fast as possible, and\n"
    "                         exit 0 when it plays the same, 1 when it does not, 2 when the\n"
    "                         file cannot be replayed, 3 when it cannot be checked here (no\n"
    "                         display, or the game's img/, sound/ and fonts/ are not here)\n"
    "  --share-run FILE       make the card of a recorded run: write it as a .korvane-run file\n"
    "                         in the documents folder (else the downloads or home folder),\n"
    "                         print its path and the card line, and exit\n"
    "  --add-run FILE         check a friend's run from a card file (or a text holding the card\n"
    "                         line) by replaying it without drawing; keep it among the friends'\n"
    "                         runs if it ends as it says; exit 0 when kept, 1 when the run does\n"
    "                         not play as it says, 2 when the card cannot be read, 3 when the\n"
    "                         run is not ranked, 4 when it cannot be checked here (no display,\n"
    "                         or the game's img/, sound/ and fonts/ are not here)\n"
    "\n"
    "Without a mode the game starts as it was left: fullscreen the first time. F11 or\n"
    "Alt+Return switches between the whole screen and a window at any moment; the window can\n"
    "be resized. It reads img/, sound/ and fonts/ and keeps its settings, screen mode, scores\n"
    "and the recordings of the last and best runs in data/, all in the folder it runs in; the\n"
    "installed launcher runs it in ${XDG_DATA_HOME:-$HOME/.local/share}/korvane.\n"
    "\n"
    "On the info screen's Scores tab Ctrl+C shares the chosen run (a card file and the same card\n"
    "on the clipboard) and Ctrl+V checks a friend's card from the clipboard; once you have a name\n"
    "or a friend's run, the Today tab after Practice plays today's run, the same for everyone.\n";

// The help's lines are at most this long.
constexpr std::size_t kHelpWidth = 90;

// `text` broken into lines of at most kHelpWidth at its spaces, each line ended.
std::string wrapped(const std::string& text) {
    // `lines` holds the output so far, `lineStart` the index in it where the current line begins,
    // and `start` the next unread character of `text`.
    std::string lines;
    std::size_t lineStart = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        // The 1 is the space before the word: after 84 characters a word of 5 makes 90 and stays,
        // one of 6 makes 91 and moves down. The first test keeps a word longer than the limit from
        // leaving an empty line before it; such a word stands whole on its own line.
        if (lines.size() > lineStart && lines.size() - lineStart + 1 + (end - start) > kHelpWidth) {
            lines += '\n';
            lineStart = lines.size();
        } else if (lines.size() > lineStart) {
            lines += ' ';
        }
        lines.append(text, start, end - start);
        start = end + 1;
    }
    // The loop ends a line only when another follows, so the last one is ended here. Empty text
    // gives a single line break.
    return lines + '\n';
}

// The keys and buttons in force, as the help names them: "Keys: arrows move, Space fires, ...".
std::string keysText(const controlSettings& controls) {
    const controlBindings& keys = controls.bindings;
    const controlBindings usual;
    bool arrows = true;
    // One direction with other keys than the default is enough to have all four named one by one.
    for (const boundAction direction : {boundAction::left, boundAction::right, boundAction::up, boundAction::down})
        arrows = arrows && keys.of(direction).keys == usual.of(direction).keys;
    const auto named = [&](boundAction what) { return boundNames(keys, what, false); };
    // "Space fires, " for an action that has a key, nothing for one that has none.
    const auto clause = [](const std::string& names, const std::string& does) {
        return names.empty() ? std::string() : names + " " + does + ", ";
    };
    std::string text = "Keys: ";
    text += arrows ? "arrows move, "
                   : named(boundAction::up) + ", " + named(boundAction::down) + ", " + named(boundAction::left) +
                         " and " + named(boundAction::right) + " move, ";
    text +=
        clause(named(boundAction::fire), controls.fire == fireMode::hold ? "fires (held, it keeps firing)" : "fires");
    text += clause(named(boundAction::pause), "pauses");
    text += clause(named(boundAction::leave), "goes back or quits");
    // Each clause ends in a comma and a space, so this closing sentence follows on whichever of
    // them were left out.
    text += "F11 or Alt+Return switches the screen mode (a fight pauses).";

    // An action without a button gives an empty name, which makes `clause` drop it from the
    // sentence.
    const auto button = [&](boundAction what) {
        const std::optional<unsigned> held = keys.of(what).button;
        return held ? padButtonName(*held) : std::string();
    };
    // Becomes true when any action is bound to button 1; the sentence that B goes back is then
    // left out, as the button has another use.
    bool bHeld = false;
    for (std::size_t i = 0; i < kBoundActionCount; ++i)
        bHeld = bHeld || keys.of(static_cast<boundAction>(i)).button == 1u;
    std::string pad = "Gamepad: the left stick or the D-pad moves, ";
    // Without the test for an empty name, two actions with no button would compare equal and be
    // announced with no button before them.
    if (!button(boundAction::fire).empty() && button(boundAction::fire) == button(boundAction::take))
        pad += button(boundAction::fire) + " fires and takes, ";
    else
        pad += clause(button(boundAction::fire), "fires") + clause(button(boundAction::take), "takes");
    if (!bHeld) pad += "B goes back, ";
    pad += clause(button(boundAction::pause), "pauses");
    const std::string leave = button(boundAction::leave);
    pad += (leave.empty() ? std::string() : leave + " leaves the level. ") +
           "The level pauses when its window loses the focus.";
    // The two texts are wrapped apart so that the gamepad's begins on a line of its own.
    return wrapped(text) + wrapped(pad);
}

// The refused argument as it can be shown on one line: control characters become '?' and
// a long one is cut.
std::string printable(const char* argument) {
    std::string shown;
    for (std::size_t i = 0; argument[i] != '\0'; ++i) {
        // Reached only if a 61st character exists: an argument of exactly 60 is shown whole, a
        // longer one as its first 60 and three dots.
        if (i == 60) return shown + "...";
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters; the cast lets them through, so UTF-8 text stays as typed.
        const unsigned char c = static_cast<unsigned char>(argument[i]);
        shown += (c < 0x20 || c == 0x7f) ? '?' : argument[i];
    }
    return shown;
}

// A whole number of one to five digits at `text`, which moves past it; nullopt otherwise.
std::optional<unsigned> readDimension(const char*& text) {
    unsigned value = 0;
    int digits = 0;
    while (*text >= '0' && *text <= '9') {
        // Five digits keep the value at 99999 or less, so the sum below cannot overflow. Leading
        // zeros count as digits: "000640" is refused.
        if (++digits > 5) return std::nullopt;
        value = value * 10 + static_cast<unsigned>(*text - '0');
        ++text;
    }
    // Tells a missing number from a zero: "x480" stops here, while "0x480" reads as 0 and is left
    // to the caller's smallest size.
    if (digits == 0) return std::nullopt;
    return value;
}

// --window, --window=WIDTHxHEIGHT. Returns why the value is refused, or nullptr.
const char* takeWindow(commandLineReading& reading, const char* value) {
    if (reading.windowSize) return "--window is given twice";
    if (reading.fullscreen) return "two screen modes are given";
    // Null means a bare --window. "--window=" arrives as an empty string instead, and is refused
    // below for having no width.
    if (value == nullptr) {
        reading.windowSize = sf::Vector2u(kDefaultWindowWidth, kDefaultWindowHeight);
        return nullptr;
    }
    // For "1024x576", `at` stops on the 'x' after 1024, steps over it, and must stand on the end
    // of the string after 576. "1024x576x" is refused for what is left over.
    const char* at = value;
    const std::optional<unsigned> width = readDimension(at);
    if (!width || *at != 'x') return "the window size is not WIDTHxHEIGHT";
    ++at;
    const std::optional<unsigned> height = readDimension(at);
    if (!height || *at != '\0') return "the window size is not WIDTHxHEIGHT";
    // One short side is enough to refuse. There is no upper limit here; windowSizeProblem compares
    // the size with the desktop.
    if (*width < kSmallestWindowWidth || *height < kSmallestWindowHeight) return "the window is smaller than 640x480";
    // Set only once every check has passed, because a size present here counts as a mode already
    // given.
    reading.windowSize = sf::Vector2u(*width, *height);
    return nullptr;
}

// --fullscreen.
const char* takeFullscreen(commandLineReading& reading, const char* /*value*/) {
    if (reading.fullscreen) return "--fullscreen is given twice";
    // takeWindow makes the matching test, so the two modes are refused together in either order.
    if (reading.windowSize) return "two screen modes are given";
    reading.fullscreen = true;
    return nullptr;
}

// One row of the option table. `take` may be null only where `alone` is not play: readCommandLine
// deals with those rows before it would call it.
struct optionRule {
    const char* name;
    commandLineAction alone;  // help, version, scores, replays: what the option asks for (play: a mode)
    bool takesValue;          // takes a value after '=' as well as none
    bool takesFile;           // takes a file as the next argument
    // Takes the option, with its value (nullptr without one); returns why it is refused, or nullptr.
    const char* (*take)(commandLineReading& reading, const char* value);
};

// The count must match the rows: with fewer rows than it says, the rest would have a null name,
// which ruleFor passes to strlen. Order does not matter, since ruleFor accepts only a whole name.
const std::array<optionRule, 10> kOptions{{
    {"--help", commandLineAction::help, false, false, nullptr},
    {"-h", commandLineAction::help, false, false, nullptr},
    {"--version", commandLineAction::version, false, false, nullptr},
    {"--scores", commandLineAction::scores, false, false, nullptr},
    {"--window", commandLineAction::play, true, false, takeWindow},
    {"--fullscreen", commandLineAction::play, false, false, takeFullscreen},
    {"--replay", commandLineAction::replay, false, true, nullptr},
    {"--verify-replay", commandLineAction::verifyReplay, false, true, nullptr},
    {"--share-run", commandLineAction::shareRun, false, true, nullptr},
    {"--add-run", commandLineAction::addRun, false, true, nullptr},
}};

// What an option that takes a file says when it is missing.
const char* missingFile(commandLineAction action) {
    return action == commandLineAction::addRun ? "the card to add is missing" : "the recording to replay is missing";
}

// Every difficulty's table on `out`; a table that cannot be read is said in one line on `err`
// and shows as empty.
void printScores(std::ostream& out, std::ostream& err) {
    const scoreReading reading = loadScores(kScoresPath);
    // A problem goes to `err` and the printing goes on, so one damaged table does not hide the
    // others.
    if (reading.problem)
        err << "korvane: the score table " << kScoresPath << " is damaged (" << *reading.problem << ")" << std::endl;
    out << describeTables(reading.table);
    // The friends' and the day's runs only once there are any.
    const std::string oldestDay = oldestDayKept(utcDay(std::time(nullptr)));
    for (const boardFiles& files : {gameFriendFiles(), gameDayFiles()}) {
        const boardReading board = loadBoard(files);
        if (board.problem)
            err << "korvane: the table " << files.table().string() << " is damaged (" << *board.problem << ")"
                << std::endl;
        out << describeBoard(board.board, files.kind, oldestDay);
    }
    out << std::flush;
}

// The rule for `argument` and the value it carries after '=' (nullptr without one).
const optionRule* ruleFor(const char* argument, const char*& value) {
    value = nullptr;
    for (const optionRule& rule : kOptions) {
        const std::size_t length = std::strlen(rule.name);
        // A matching start is not enough; the next character decides. "--windowed" starts like
        // --window but goes on with 'e', so no rule takes it and the result is nullptr.
        if (std::strncmp(argument, rule.name, length) != 0) continue;
        if (argument[length] == '\0') return &rule;
        // Only rows that take a value accept '='; "--scores=1" matches nothing and ends as an
        // unknown argument.
        if (rule.takesValue && argument[length] == '=') {
            // Points into the argument itself, so it is valid as long as argv is.
            value = argument + length + 1;
            return &rule;
        }
    }
    return nullptr;
}

}  // namespace

// Options are taken from left to right and the first refusal ends the reading. With no arguments
// the default reading is returned, whose action has to be play for the --replay test below to let
// the first one through.
commandLineReading readCommandLine(int argc, const char* const argv[]) {
    commandLineReading reading;
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        const optionRule* rule = ruleFor(argv[i], value);
        // Builds a fresh reading, so a mode or file gathered from earlier arguments does not
        // travel with the refusal.
        const auto refuse = [](int at, const char* reason) {
            commandLineReading refused;
            refused.action = commandLineAction::refuse;
            refused.refused = at;
            refused.reason = reason;
            return refused;
        };
        // An empty reason makes answerCommandLine call the argument unknown; the same is used
        // below for an argument that is known but out of place.
        if (rule == nullptr) return refuse(i, "");
        // In "--window=1024x576 --replay run", the size is taken first, then the action and the
        // file, and the reading keeps all three. A second --replay is refused because the action
        // is no longer play.
        if (rule->alone == commandLineAction::replay) {
            // A replay takes its file after it, and a screen mode before or after the two.
            if (reading.action != commandLineAction::play) return refuse(i, "");
            if (i + 1 >= argc) return refuse(i, "the recording to replay is missing");
            reading.action = commandLineAction::replay;
            // Moves past the file as well, so its name is not read as an option even if it looks
            // like one.
            reading.file = argv[++i];
            continue;
        }
        if (rule->alone != commandLineAction::play) {
            // It takes nothing before or after it, but its file.
            const int used = rule->takesFile ? 3 : 2;
            // Past this test the option is argv[1], so its file can only be argv[2].
            if (i > 1) return refuse(i, "");
            if (argc < used) return refuse(i, missingFile(rule->alone));
            // `used` is also the index of the first argument too many: "--scores --fullscreen" has
            // three entries, uses two, and refuses argv[2].
            if (argc > used) return refuse(used, "");
            reading.action = rule->alone;
            if (rule->takesFile) reading.file = argv[2];
            return reading;
        }
        // Only the screen modes get this far, and their rows all have a `take` function.
        if (const char* reason = rule->take(reading, value)) return refuse(i, reason);
    }
    return reading;
}

std::string helpText(const controlSettings& controls) { return kHelp + keysText(controls); }

// A number is the exit status and means everything is done; nullopt leaves the action to the
// caller. `argv` must be the array the reading was made from.
std::optional<int> answerCommandLine(const commandLineReading& reading, const char* const argv[], std::ostream& out,
                                     std::ostream& err) {
    switch (reading.action) {
        case commandLineAction::play:
        case commandLineAction::replay:
        case commandLineAction::verifyReplay:
        case commandLineAction::addRun: return std::nullopt;
        case commandLineAction::shareRun: return shareRunFromFile(reading.file, out, err);
        // The player's own controls are loaded so that the help names the keys in force, not the
        // default ones.
        case commandLineAction::help: out << helpText(loadControls(kControlsPath).controls) << std::flush; return 0;
        case commandLineAction::version: out << "korvane " << buildDescription() << std::endl; return 0;
        // The status is 0 even when a table was damaged; that is told on `err` alone.
        case commandLineAction::scores: printScores(out, err); return 0;
        case commandLineAction::refuse: break;
    }
    // The index is always within argv, as readCommandLine refuses only arguments it has found
    // there.
    const std::string argument = printable(argv[reading.refused]);
    if (reading.reason.empty())
        err << "korvane: unknown argument \"" << argument << "\"; " << kUsage << std::endl;
    else
        err << "korvane: " << reading.reason << " (\"" << argument << "\"); " << kUsage << std::endl;
    return 2;
}

std::optional<int> answerCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err) {
    return answerCommandLine(readCommandLine(argc, argv), argv, out, err);
}

std::optional<std::string> windowSizeProblem(sf::Vector2u size, const sf::VideoMode& desktop) {
    // A window exactly as large as the desktop is accepted: on 1920x1080 that size passes and
    // 1920x1081 does not.
    if (size.x <= desktop.width && size.y <= desktop.height) return std::nullopt;
    return "korvane: the window " + std::to_string(size.x) + "x" + std::to_string(size.y) +
           " is larger than the desktop (" + std::to_string(desktop.width) + "x" + std::to_string(desktop.height) +
           "); give a smaller --window=WIDTHxHEIGHT or play without --window";
}

// Gives nullopt when neither mode was asked for, which is different from asking for the whole
// screen, the default screenMode.
std::optional<screenMode> chosenScreenMode(const commandLineReading& reading) {
    if (reading.fullscreen) return screenMode{};
    if (!reading.windowSize) return std::nullopt;
    return screenMode{false, reading.windowSize->x, reading.windowSize->y};
}

const char* gameVersion() { return KORVANE_VERSION; }

// The compiler joins the two macros into one string, which works only while both are string
// literals.
const char* buildDescription() { return KORVANE_VERSION KORVANE_COMMIT_NOTE; }

}  // namespace korvane
