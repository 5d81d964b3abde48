/*
 * Checks how the command line is read and what it prints, without opening the game. Tests go
 * through two entry points: readCommandLine, which returns the parsed action, file and screen
 * mode, and answerCommandLine, which writes to two streams and returns an exit status, or nullopt
 * when the game should go on. The helper answerFor wraps the second with string streams, so
 * wording is compared byte for byte. Two parameterized suites hold the refused arguments and
 * window sizes as tables, where a new case is one row. Tests that touch files under data/ first
 * make a scopedRunFolder.
 */
#include "app/commandLine.hpp"

#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace korvane;
using korvane::testing::scopedRunFolder;

// What one command line produced. A status of nullopt means nothing was answered and the game is
// to start; a number is the exit status. The two streams are kept apart so a test can tell an
// answer from a complaint.
struct answer {
    std::optional<int> status;
    std::string out, err;
};

// Holds no line break at its end: the expected texts add it themselves, and the length limit in
// aLongRefusedArgumentIsCut counts from this size.
const std::string kUsage =
    "usage: korvane [-h | --help | --version | --scores | --verify-replay FILE | --share-run FILE | "
    "--add-run FILE | [--replay FILE] [--fullscreen | --window[=WIDTHxHEIGHT]]]";

// Takes the arguments without the program's name and puts it in front, since argument 0 is the
// program as in main. The vector is a copy, so a caller's table row stays unchanged.
answer answerFor(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "korvane");
    std::ostringstream out, err;
    const auto status = answerCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
    return {status, out.str(), err.str()};
}

// The help's key lines name the keys and buttons data/controls binds: the game's own without
// one, or when it is damaged (which --help neither reports nor moves).
TEST(commandLine, theHelpNamesTheKeysInForce) {
    // The text for the usual keys, line breaks included, because the help is wrapped by
    // hand-checked width and a changed wrap is a failure too.
    const std::string usual =
        "Keys: arrows move, Space fires, P pauses, Escape goes back or quits, F11 or Alt+Return\n"
        "switches the screen mode (a fight pauses).\n"
        "Gamepad: the left stick or the D-pad moves, A fires and takes, B goes back, Start pauses,\n"
        "Back leaves the level. The level pauses when its window loses the focus.\n";
    // Cuts from the first "Keys: " to the end, so these lines must also be the last of the help.
    // If they are missing, substr throws and the test fails.
    const auto keyLines = [](const std::string& help) { return help.substr(help.find("Keys: ")); };
    scopedRunFolder folder;
    EXPECT_EQ(keyLines(answerFor({"--help"}).out), usual);
    // Damaged by stopping early: the complete file further down goes on to a closing "end" line.
    folder.write("data/controls", "korvane controls 1\nfire hold\n");
    const answer damaged = answerFor({"--help"});
    EXPECT_EQ(keyLines(damaged.out), usual);
    EXPECT_EQ(damaged.err, "");
    EXPECT_EQ(folder.read("data/controls"), "korvane controls 1\nfire hold\n");

    // A whole file with other bindings. The help lists the move keys as up, down, left, right (W,
    // S, A and D), not in the file's order. "fire hold" adds "(held, it keeps firing)", button 2
    // is shown as X and button 1 as B, and taking, which the file does not bind, stays on A. The
    // longer names also move the line breaks.
    folder.write("data/controls",
                 "korvane controls 1\nfire hold\nintroductions skippable\nkeys left A\nkeys right D\n"
                 "keys up W\nkeys down S\nkeys fire Space RControl\nbutton fire 2\nbutton leave 1\nend\n");
    EXPECT_EQ(keyLines(answerFor({"--help"}).out),
              "Keys: W, S, A and D move, Space or RControl fires (held, it keeps firing), P pauses,\n"
              "Escape goes back or quits, F11 or Alt+Return switches the screen mode (a fight pauses).\n"
              "Gamepad: the left stick or the D-pad moves, X fires, A takes, Start pauses, B leaves the\n"
              "level. The level pauses when its window loses the focus.\n");
}

TEST(commandLine, withoutArgumentsTheGameStartsAndNothingIsPrinted) {
    const answer got = answerFor({});
    EXPECT_EQ(got.status, std::nullopt);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "");
}

TEST(commandLine, helpAndVersionAnswerOnStandardOutputAndSucceed) {
    const answer help = answerFor({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // Searching backwards from position 0 can match only there, so this asks whether the help
    // begins with the usage line.
    EXPECT_EQ(help.out.rfind(std::string(kUsage) + "\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    EXPECT_NE(help.out.find("--window=WIDTHxHEIGHT"), std::string::npos);
    for (const char* named : {"--fullscreen", "-h, --help", "F11", "Alt+Return"})
        EXPECT_NE(help.out.find(named), std::string::npos) << named;
    EXPECT_EQ(answerFor({"-h"}).out, help.out);

    const answer version = answerFor({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.out, std::string("korvane ") + buildDescription() + "\n");
    // Compares the characters, not the pointers.
    EXPECT_STRNE(gameVersion(), "unknown");
    // Recordings carry the bare version, so a new commit alone does not refuse them.
    EXPECT_EQ(std::string(buildDescription()).rfind(gameVersion(), 0), 0u);
    EXPECT_EQ(std::string(gameVersion()).find("commit"), std::string::npos);
}

// One command line that must be refused. The pointers go to string literals, which outlive the
// copies the test framework makes.
struct refusedCase {
    std::vector<const char*> arguments;
    const char* named;  // the argument the usage line names
};

class refusedArguments : public ::testing::TestWithParam<refusedCase> {};

TEST_P(refusedArguments, printOneUsageLineOnStandardErrorAndExitWith2) {
    const answer got = answerFor(GetParam().arguments);
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.out, "");
    // The whole line is compared, so the named argument must appear as printed, which for control
    // characters differs from what was passed.
    EXPECT_EQ(got.err, std::string("korvane: unknown argument \"") + GetParam().named + "\"; " + kUsage + "\n");
}

// With several arguments, the line names the first one that does not fit: "x" before "--help", but
// "--version" after it. In a repeated --replay the second option is named, not its file. In the
// last row the line break and the escape character each become "?", and the printable "[2J" stays.
INSTANTIATE_TEST_SUITE_P(
    table, refusedArguments,
    ::testing::Values(refusedCase{{"-help"}, "-help"}, refusedCase{{"-h="}, "-h="}, refusedCase{{"-hh"}, "-hh"},
                      refusedCase{{"--fullscreen=1"}, "--fullscreen=1"}, refusedCase{{"--HELP"}, "--HELP"},
                      refusedCase{{"--help="}, "--help="}, refusedCase{{""}, ""}, refusedCase{{"level"}, "level"},
                      // An option takes nothing after it.
                      refusedCase{{"--help", "--version"}, "--version"}, refusedCase{{"--version", "x"}, "x"},
                      refusedCase{{"x", "--help"}, "x"}, refusedCase{{"--scores", "0"}, "0"},
                      refusedCase{{"--window", "--help"}, "--help"}, refusedCase{{"--window", "--scores"}, "--scores"},
                      refusedCase{{"--windows"}, "--windows"}, refusedCase{{"--window", "1024x576"}, "1024x576"},
                      // A recording to replay is one file, named after the option, and nothing else.
                      refusedCase{{"--verify-replay", "a.rec", "b.rec"}, "b.rec"},
                      refusedCase{{"a.rec", "--replay"}, "a.rec"},
                      refusedCase{{"--replay", "a.rec", "--replay", "b.rec"}, "--replay"},
                      refusedCase{{"--window", "--verify-replay", "a.rec"}, "--verify-replay"},
                      refusedCase{{"--verify-replay", "a.rec", "--window"}, "--window"},
                      refusedCase{{"--fullscreen", "-h"}, "-h"},
                      // A line break or escape in an argument does not break the line.
                      refusedCase{{"a\nb\x1b[2J"}, "a?b?[2J"}));

TEST(commandLine, scoresPrintsEveryTableAndADamagedOneInOneLine) {
    scopedRunFolder folder;
    const answer none = answerFor({"--scores"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.err, "");
    EXPECT_EQ(none.out,
              "Infantile\n  No runs yet.\nEasy as Pie\n  No runs yet.\nNormal\n  No runs yet.\nVery Hard\n"
              "  No runs yet.\n");

    // The leading 2 picks the table counting from 0, so the run lands under Normal. Then come
    // score 8100, wave 3, lives 1, accuracy 47 and the time; the final "-" adds nothing to the
    // printed line.
    folder.write("data/scores", "korvane scores 1\n2 8100 3 1 47 2026-12-15T20:41:07Z -\nend\n");
    const answer kept = answerFor({"--scores"});
    EXPECT_EQ(kept.status, 0);
    EXPECT_NE(kept.out.find("Normal\n1.  8100  wave 3  lives 1  accuracy 47%  2026-12-15T20:41:07Z\n"),
              std::string::npos)
        << kept.out;

    // Cut off inside the run's line. All tables then print as empty and the status stays 0; the
    // damage shows only on the error stream.
    folder.write("data/scores", "korvane scores 1\n2 8100");
    const answer damaged = answerFor({"--scores"});
    EXPECT_EQ(damaged.status, 0);
    EXPECT_EQ(damaged.out, none.out);
    EXPECT_EQ(damaged.err, "korvane: the score table data/scores is damaged (truncated)\n");
    EXPECT_EQ(folder.read("data/scores"), "korvane scores 1\n2 8100");  // only a game that keeps a score sets it aside
}

TEST(commandLine, replayOptionsNameTheirFileAndLeaveTheRestToTheGame) {
    for (const auto& [option, action] : {std::pair{"--replay", commandLineAction::replay},
                                         std::pair{"--verify-replay", commandLineAction::verifyReplay}}) {
        const char* arguments[] = {"korvane", option, "runs/last.rec"};
        const commandLineReading reading = readCommandLine(3, arguments);
        EXPECT_EQ(reading.action, action);
        EXPECT_STREQ(reading.file, "runs/last.rec");
        const answer got = answerFor({option, "runs/last.rec"});
        // Even --verify-replay gives no status here: reading the line only records the action and
        // file, and the caller does the work.
        EXPECT_EQ(got.status, std::nullopt);
        EXPECT_EQ(got.out + got.err, "");

        // The option as the last argument, with no file after it, is refused with its own words
        // instead of "unknown argument".
        const answer missing = answerFor({option});
        EXPECT_EQ(missing.status, 2);
        EXPECT_EQ(missing.err,
                  std::string("korvane: the recording to replay is missing (\"") + option + "\"); " + kUsage + "\n");
    }
}

TEST(commandLine, aLongRefusedArgumentIsCut) {
    const std::string longArgument(100000, 'x');
    const answer got = answerFor({longArgument.c_str()});
    EXPECT_EQ(got.status, 2);
    // The fixed words around the argument take 31 characters with the line break, so at most 68
    // remain for what is shown of the 100,000.
    EXPECT_LT(got.err.size(), kUsage.size() + 100u);  // the argument cut to a few dozen characters
    EXPECT_EQ(got.err.find('\n'), got.err.size() - 1);
}

// A screen mode chosen for the run, alone or with a replay, in either order.
TEST(commandLine, aScreenModeCombinesWithAReplayAndIsForThisRunOnly) {
    // A mode of nullopt means that no screen option was given, which differs from asking for full
    // screen.
    struct modeCase {
        std::vector<const char*> arguments;
        commandLineAction action;
        std::optional<screenMode> mode;
    };
    // A default screenMode stands for full screen; false as its first value means a window of the
    // given size. A bare --window means 1280x720.
    const modeCase cases[] = {
        {{}, commandLineAction::play, std::nullopt},
        {{"--fullscreen"}, commandLineAction::play, screenMode{}},
        {{"--window"}, commandLineAction::play, screenMode{false, 1280, 720}},
        {{"--replay", "a.rec", "--window=1024x576"}, commandLineAction::replay, screenMode{false, 1024, 576}},
        {{"--window=1024x576", "--replay", "a.rec"}, commandLineAction::replay, screenMode{false, 1024, 576}},
        {{"--fullscreen", "--replay", "a.rec"}, commandLineAction::replay, screenMode{}},
        {{"--replay", "a.rec"}, commandLineAction::replay, std::nullopt},
    };
    for (const modeCase& c : cases) {
        std::vector<const char*> arguments = c.arguments;
        arguments.insert(arguments.begin(), "korvane");
        const commandLineReading reading = readCommandLine(static_cast<int>(arguments.size()), arguments.data());
        EXPECT_EQ(reading.action, c.action) << arguments.size();
        EXPECT_EQ(chosenScreenMode(reading), c.mode) << arguments.size();
        // The play rows name no file, so there is nothing to compare for them.
        if (c.action == commandLineAction::replay) {
            EXPECT_STREQ(reading.file, "a.rec");
        }
        const answer got = answerFor(c.arguments);
        EXPECT_EQ(got.status, std::nullopt);
        EXPECT_EQ(got.out + got.err, "");
    }
}

// An accepted row has a size and leaves the reason empty, as the test returns before using it.
struct windowCase {
    std::vector<const char*> arguments;
    std::optional<sf::Vector2u> size;  // nullopt: refused
    const char* reason;                // the words of the refusal
};

class windowArguments : public ::testing::TestWithParam<windowCase> {};

TEST_P(windowArguments, giveTheWindowsSizeOrOneLineAndStatus2) {
    const windowCase& c = GetParam();
    std::vector<const char*> arguments = c.arguments;
    arguments.insert(arguments.begin(), "korvane");
    const commandLineReading reading = readCommandLine(static_cast<int>(arguments.size()), arguments.data());
    // The same arguments go through both entry points, so the parsed result and the printed answer
    // are checked against each other.
    const answer got = answerFor(c.arguments);
    EXPECT_EQ(got.out, "");
    if (c.size) {
        EXPECT_EQ(reading.action, commandLineAction::play);
        EXPECT_EQ(reading.windowSize, c.size);
        EXPECT_EQ(got.status, std::nullopt);
        EXPECT_EQ(got.err, "");
        return;
    }
    EXPECT_EQ(reading.action, commandLineAction::refuse);
    EXPECT_EQ(got.status, 2);
    // The refusal quotes the last argument, so a refused row must end with the one at fault.
    EXPECT_EQ(got.err, std::string("korvane: ") + c.reason + " (\"" + c.arguments.back() + "\"); " + kUsage + "\n");
}

// Both sides may be exactly 640x480 but not one less. Leading zeros are allowed up to five digits
// a side, so 00480 is 480. The size 99999x99999 passes because the desktop's limit is checked
// separately, by windowSizeProblem. The width 4294968576 is 2^32 + 1280 and would wrap to a
// plausible 1280 in 32 bits. Repeating one option and mixing the two are refused with different
// words.
INSTANTIATE_TEST_SUITE_P(
    table, windowArguments,
    ::testing::Values(
        windowCase{{"--window"}, sf::Vector2u(1280, 720), ""},
        windowCase{{"--window=1024x576"}, sf::Vector2u(1024, 576), ""},
        windowCase{{"--window=640x480"}, sf::Vector2u(640, 480), ""},
        windowCase{{"--window=0640x00480"}, sf::Vector2u(640, 480), ""},
        windowCase{{"--window=99999x99999"}, sf::Vector2u(99999, 99999), ""},
        windowCase{{"--window=639x480"}, std::nullopt, "the window is smaller than 640x480"},
        windowCase{{"--window=640x479"}, std::nullopt, "the window is smaller than 640x480"},
        windowCase{{"--window=0x0"}, std::nullopt, "the window is smaller than 640x480"},
        windowCase{{"--window="}, std::nullopt, "the window size is not WIDTHxHEIGHT"},
        windowCase{{"--window=1024"}, std::nullopt, "the window size is not WIDTHxHEIGHT"},
        windowCase{{"--window=x576"}, std::nullopt, "the window size is not WIDTHxHEIGHT"},
        windowCase{{"--window=1024x"}, std::nullopt, "the window size is not WIDTHxHEIGHT"},
        windowCase{{"--window=1024X576"}, std::nullopt, "the window size is not WIDTHxHEIGHT"},
        windowCase{{"--window=1024x576x2"}, std::nullopt, "the window size is not WIDTHxHEIGHT"},
        windowCase{{"--window=-1024x576"}, std::nullopt, "the window size is not WIDTHxHEIGHT"},
        windowCase{{"--window=+1024x576"}, std::nullopt, "the window size is not WIDTHxHEIGHT"},
        windowCase{{"--window= 1024x576"}, std::nullopt, "the window size is not WIDTHxHEIGHT"},
        // Six digits could overflow on the way to a huge number; they are refused.
        windowCase{{"--window=100000x720"}, std::nullopt, "the window size is not WIDTHxHEIGHT"},
        windowCase{{"--window=4294968576x720"}, std::nullopt, "the window size is not WIDTHxHEIGHT"},
        windowCase{{"--window", "--window=800x600"}, std::nullopt, "--window is given twice"},
        // Two screen modes at once.
        windowCase{{"--window", "--fullscreen"}, std::nullopt, "two screen modes are given"},
        windowCase{{"--fullscreen", "--window=1024x576"}, std::nullopt, "two screen modes are given"},
        windowCase{{"--replay", "a.rec", "--fullscreen", "--window"}, std::nullopt, "two screen modes are given"},
        windowCase{{"--fullscreen", "--fullscreen"}, std::nullopt, "--fullscreen is given twice"}));

TEST(commandLine, aWindowLargerThanTheDesktopIsRefusedInOneLine) {
    // A fixed desktop, so the result does not depend on the screen of the machine running the
    // tests.
    const sf::VideoMode desktop(1920, 1080, 24);
    EXPECT_EQ(windowSizeProblem({1920, 1080}, desktop), std::nullopt);
    EXPECT_EQ(windowSizeProblem({1024, 576}, desktop), std::nullopt);
    // One pixel too wide, one too high, then both: each side is limited on its own, and a window
    // exactly as large as the desktop is accepted above.
    for (const sf::Vector2u size : {sf::Vector2u(1921, 1080), sf::Vector2u(1920, 1081), sf::Vector2u(2560, 1440)}) {
        const std::optional<std::string> problem = windowSizeProblem(size, desktop);
        // Must stop the test here when there is no problem text, since the lines below dereference
        // it.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->rfind("korvane: the window " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                                     " is larger than the desktop (1920x1080)",
                                 0),
                  0u)
            << *problem;
        // The text carries no line break, not even at its end, unlike what answerCommandLine
        // prints.
        EXPECT_EQ(problem->find('\n'), std::string::npos);
    }
}

}  // namespace
