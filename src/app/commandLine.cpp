#include "app/commandLine.hpp"

#include "app/scoreTable.hpp"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#ifndef KORVANE_VERSION
#define KORVANE_VERSION "unknown"
#endif

namespace korvane {

namespace {

constexpr const char* kUsage = "usage: korvane [--help | --version | --scores | --replay FILE | --verify-replay FILE]";

constexpr const char* kHelp =
    "usage: korvane [--help | --version | --scores | --replay FILE | --verify-replay FILE]\n"
    "Korvane, a fullscreen 2-D arcade shooter: three waves of alien ships, then the boss.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "  --scores   show the ten best runs of each difficulty (data/scores) and exit\n"
    "  --replay FILE         play a recorded run again in the window (Escape stops it)\n"
    "  --verify-replay FILE  run a recording again without drawing, as fast as possible, and\n"
    "                        exit 0 when it plays the same, 1 when it does not, 2 when the\n"
    "                        file cannot be replayed\n"
    "\n"
    "Without an option the game starts in a fullscreen window. It reads img/, sound/ and fonts/\n"
    "and keeps its settings, scores and the recordings of the last and best runs (replays/) in\n"
    "data/, all in the folder it runs in; the installed\n"
    "launcher runs it in ${XDG_DATA_HOME:-$HOME/.local/share}/korvane.\n"
    "Keys: arrows move, Space fires, P pauses, Escape goes back or quits.\n";

// The refused argument as it can be shown on one line: control characters become '?' and
// a long one is cut.
std::string printable(const char* argument) {
    std::string shown;
    for (std::size_t i = 0; argument[i] != '\0'; ++i) {
        if (i == 60) return shown + "...";
        const unsigned char c = static_cast<unsigned char>(argument[i]);
        shown += (c < 0x20 || c == 0x7f) ? '?' : argument[i];
    }
    return shown;
}

struct optionName {
    const char* name;
    commandLineAction action;
    bool takesFile;
};
constexpr std::array<optionName, 5> kOptions{{
    {"--help", commandLineAction::help, false},
    {"--version", commandLineAction::version, false},
    {"--scores", commandLineAction::scores, false},
    {"--replay", commandLineAction::replay, true},
    {"--verify-replay", commandLineAction::verifyReplay, true},
}};

// Every difficulty's table on `out`; a table that cannot be read is said in one line on `err`
// and shows as empty.
void printScores(std::ostream& out, std::ostream& err) {
    const scoreReading reading = loadScores(kScoresPath);
    if (reading.problem)
        err << "korvane: the score table " << kScoresPath << " is damaged (" << *reading.problem << ")" << std::endl;
    out << describeTables(reading.table) << std::flush;
}

}  // namespace

commandLineReading readCommandLine(int argc, const char* const argv[]) {
    if (argc <= 1) return {commandLineAction::play, 0};
    const optionName* named = nullptr;
    for (const optionName& option : kOptions)
        if (std::strcmp(argv[1], option.name) == 0) named = &option;
    if (named == nullptr) return {commandLineAction::refuse, 1};
    // An option takes its file, if it takes one, and nothing more.
    const int used = named->takesFile ? 3 : 2;
    if (argc < used) return {commandLineAction::refuse, 1};
    if (argc > used) return {commandLineAction::refuse, used};
    return {named->action, 0, named->takesFile ? argv[2] : nullptr};
}

std::optional<int> answerCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err) {
    const commandLineReading reading = readCommandLine(argc, argv);
    switch (reading.action) {
        case commandLineAction::play:
        case commandLineAction::replay:
        case commandLineAction::verifyReplay: return std::nullopt;
        case commandLineAction::help: out << kHelp << std::flush; return 0;
        case commandLineAction::version: out << "korvane " << gameVersion() << std::endl; return 0;
        case commandLineAction::scores: printScores(out, err); return 0;
        case commandLineAction::refuse: break;
    }
    err << "korvane: unknown argument \"" << printable(argv[reading.refused]) << "\"; " << kUsage << std::endl;
    return 2;
}

const char* gameVersion() { return KORVANE_VERSION; }

}  // namespace korvane
