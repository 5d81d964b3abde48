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

struct answer {
    std::optional<int> status;
    std::string out, err;
};

answer answerFor(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "korvane");
    std::ostringstream out, err;
    const auto status = answerCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
    return {status, out.str(), err.str()};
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
    EXPECT_EQ(
        help.out.rfind("usage: korvane [--help | --version | --scores | --replay FILE | --verify-replay FILE]\n", 0),
        0u)
        << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos);

    const answer version = answerFor({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.out, std::string("korvane ") + gameVersion() + "\n");
    EXPECT_STRNE(gameVersion(), "unknown");
}

struct refusedCase {
    std::vector<const char*> arguments;
    const char* named;  // the argument the usage line names
};

class refusedArguments : public ::testing::TestWithParam<refusedCase> {};

TEST_P(refusedArguments, printOneUsageLineOnStandardErrorAndExitWith2) {
    const answer got = answerFor(GetParam().arguments);
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err,
              std::string("korvane: unknown argument \"") + GetParam().named +
                  "\"; usage: korvane [--help | --version | --scores | --replay FILE | --verify-replay FILE]\n");
}

INSTANTIATE_TEST_SUITE_P(table, refusedArguments,
                         ::testing::Values(refusedCase{{"--fullscreen"}, "--fullscreen"}, refusedCase{{"-h"}, "-h"},
                                           refusedCase{{"--HELP"}, "--HELP"}, refusedCase{{"--help="}, "--help="},
                                           refusedCase{{""}, ""}, refusedCase{{"level"}, "level"},
                                           // An option takes nothing after it.
                                           refusedCase{{"--help", "--version"}, "--version"},
                                           refusedCase{{"--version", "x"}, "x"}, refusedCase{{"x", "--help"}, "x"},
                                           refusedCase{{"--scores", "0"}, "0"},
                                           // A recording to replay is one file, named after the option.
                                           refusedCase{{"--replay"}, "--replay"},
                                           refusedCase{{"--verify-replay", "a.rec", "b.rec"}, "b.rec"},
                                           refusedCase{{"a.rec", "--replay"}, "a.rec"},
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

    folder.write("data/scores", "korvane scores 1\n2 8100 3 1 47 2026-12-15T20:41:07Z -\nend\n");
    const answer kept = answerFor({"--scores"});
    EXPECT_EQ(kept.status, 0);
    EXPECT_NE(kept.out.find("Normal\n1.  8100  wave 3  lives 1  accuracy 47%  2026-12-15T20:41:07Z\n"),
              std::string::npos)
        << kept.out;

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
        EXPECT_EQ(got.status, std::nullopt);
        EXPECT_EQ(got.out + got.err, "");
    }
}

TEST(commandLine, aLongRefusedArgumentIsCut) {
    const std::string longArgument(100000, 'x');
    const answer got = answerFor({longArgument.c_str()});
    EXPECT_EQ(got.status, 2);
    EXPECT_LT(got.err.size(), 200u);
    EXPECT_EQ(got.err.find('\n'), got.err.size() - 1);
}

}  // namespace
