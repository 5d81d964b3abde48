#include "records/runCheck.hpp"
#include "app/replayRunner.hpp"
#include "app/settings.hpp"
#include "base/platform.hpp"
#include "records/recording.hpp"
#include "support/englishOf.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;

// The run every case edits: a real win, played through the level by the golden-run bot.
std::string wonGoldenRun() {
    std::ifstream file(std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/replays/win-full.rec", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string replacedOnce(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class RunCheck : public ::testing::Test {
protected:
    RunCheck() { opstruct::saveOptions(opstruct{0, 0, 2}, kOptionsPath.c_str()); }
    ~RunCheck() override { overrideDesktopMode(std::nullopt); }

    // The verdict on a recording's text: what the reader refuses it for, or what the replay
    // finds against it; nullopt when it is believed.
    std::optional<std::string> verdict(const std::string& text) {
        std::istringstream stream(text);
        const recordingReading reading = readRecording(stream, "1.0");
        if (!reading.run) return "unreadable: " + reading.problem.english();
        return korvane::testing::englishOf(replayDisagreement(*reading.run, replayUnseen(*reading.run)));
    }

    scopedRunFolder folder{true};
};

// The real run is believed; edited to say more points, to end sooner, to end later than its
// play does, or with a check line that its play does not make, it is refused with the line
// that says what the replay found instead.
TEST_F(RunCheck, aRunIsBelievedOnlyIfItsReplayEndsAsItSays) {
    const std::string real = wonGoldenRun();
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(verdict(real), std::nullopt);

    const std::string last = "f 1 r57\nend won 231800 4 2 11650\n";
    struct forgery {
        const char* what;
        std::string text;
        std::string refusal;
    };
    const std::vector<forgery> cases = {
        {"a higher score", replacedOnce(real, "end won 231800 ", "end won 241230 "),
         "the run ends with 231,800 points, not 241,230"},
        {"fewer steps, the last frame dropped", replacedOnce(real, last, "end won 231800 4 2 11649\n"),
         "the run ends unfinished, not won"},
        {"more steps than its play takes", replacedOnce(real, last, "f 1 r57\nf 5\nend won 231800 4 2 11655\n"),
         "the run ends at step 11,650, not 11,655"},
        {"a forged check line", replacedOnce(real, "c 600 398d2a3cca83d6e5", "c 600 398d2a3cca83d6e6"),
         "the run's play leaves its check line at step 600"},
    };
    for (const forgery& c : cases) EXPECT_EQ(verdict(c.text), c.refusal) << c.what;
}

// Each way a replay can part from its recording says so in its own line, in the order a player
// cares about: how it ended, the score, the wave, the lives, the steps, the checks, the cuts.
TEST(runCheckWords, eachDisagreementHasItsLine) {
    recording run;
    run.end = {"won", 41230, 4, 2, 9120};
    struct disagreement {
        recordedEnd got;
        std::optional<int> firstDifference;
        bool sameCuts;
        std::optional<std::string> line;
    };
    const std::vector<disagreement> cases = {
        {{"won", 41230, 4, 2, 9120}, std::nullopt, true, std::nullopt},
        {{"lost", 12300, 3, 0, 8000}, 60, false, "the run ends lost, not won"},
        {{"won", 12300, 3, 0, 8000}, 60, false, "the run ends with 12,300 points, not 41,230"},
        {{"won", 41230, 3, 0, 8000}, 60, false, "the run ends at wave 3, not the boss"},
        {{"won", 41230, 4, 1, 8000}, 60, false, "the run ends with 1 spare life, not 2"},
        {{"won", 41230, 4, 2, 1234567}, 60, false, "the run ends at step 1,234,567, not 9,120"},
        {{"won", 41230, 4, 2, 9120}, 1200, false, "the run's play leaves its check line at step 1,200"},
        {{"won", 41230, 4, 2, 9120}, std::nullopt, false, "the run cuts other introductions short than it says"},
    };
    for (const disagreement& c : cases) {
        replayFindings found;
        found.end = c.got;
        found.firstDifference = c.firstDifference;
        found.sameCuts = c.sameCuts;
        EXPECT_EQ(korvane::testing::englishOf(replayDisagreement(run, found)), c.line);
    }
    EXPECT_EQ(groupedNumber(0), "0");
    EXPECT_EQ(groupedNumber(999), "999");
    EXPECT_EQ(groupedNumber(-1000), "-1,000");
}

}  // namespace
