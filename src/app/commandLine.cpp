#include "app/commandLine.hpp"

#include "app/scoreTable.hpp"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "buildVersion.hpp"  // KORVANE_VERSION, made by the build

namespace korvane {

namespace {

constexpr const char* kUsage = "usage: korvane [--help | --version | --scores]";

constexpr const char* kHelp =
    "usage: korvane [--help | --version | --scores]\n"
    "Korvane, a fullscreen 2-D arcade shooter: three waves of alien ships, then the boss.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "  --scores   show the ten best runs of each difficulty (data/scores) and exit\n"
    "\n"
    "Without an option the game starts in a fullscreen window. It reads img/, sound/ and fonts/\n"
    "and keeps its settings and scores in data/, all in the folder it runs in; the installed\n"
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
};
constexpr std::array<optionName, 3> kOptions{{
    {"--help", commandLineAction::help},
    {"--version", commandLineAction::version},
    {"--scores", commandLineAction::scores},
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
    commandLineAction action = commandLineAction::refuse;
    for (const optionName& option : kOptions)
        if (std::strcmp(argv[1], option.name) == 0) action = option.action;
    if (action == commandLineAction::refuse) return {action, 1};
    // An option takes no value: anything after it is refused too.
    if (argc > 2) return {commandLineAction::refuse, 2};
    return {action, 0};
}

std::optional<int> answerCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err) {
    const commandLineReading reading = readCommandLine(argc, argv);
    switch (reading.action) {
        case commandLineAction::play: return std::nullopt;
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
