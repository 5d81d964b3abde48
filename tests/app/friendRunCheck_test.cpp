#include "app/friendRunCheck.hpp"

#include "app/settings.hpp"
#include "base/platform.hpp"
#include "records/friendRuns.hpp"
#include "records/runCard.hpp"
#include "support/scopedLanguage.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;

std::string friendTestFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The demo the build makes: a real win of 231,800 points played by the bot on the real level,
// as a friend shares it, with the name Ada.
std::string adasRun() {
    std::string run = friendTestFile(std::filesystem::path(KORVANE_GAME_DIR) / "demo/demo.rec");
    const std::size_t header = run.find("introductions ");
    run.insert(run.find('\n', header) + 1, "player Ada\n");
    return run;
}

std::string withLine(std::string run, const std::string& from, const std::string& to) {
    const std::size_t at = run.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) run.replace(at, from.size(), to);
    return run;
}

// 2026-12-20, noon UTC.
constexpr std::time_t kCheckedOn = 1797768000;

class FriendRunCheck : public ::testing::Test {
protected:
    FriendRunCheck() { opstruct::saveOptions(opstruct{0, 0, 2}, kOptionsPath.c_str()); }

    scopedRunFolder folder{true};
    std::ostringstream err;
};

// A friend's real run is replayed, believed and kept with its recording, once however often it
// is offered, and is there for a game started afresh; a run edited to score more, a damaged
// card, a damaged recording on a good card, a practice run and a day's run of another seed are
// each refused in one line, with their own status, and keep nothing.
TEST_F(FriendRunCheck, aRealRunIsKeptOnceAndEveryOtherIsRefusedInOneLine) {
    const std::string real = adasRun();
    ASSERT_NE(real.find("end won 231800 "), std::string::npos);
    const std::string card = makeRunCard(real);

    addRunVerdict verdict = addFriendRun(card, gameFriendFiles(), kCheckedOn, err);
    EXPECT_EQ(verdict.status, kRunKept);
    EXPECT_EQ(verdict.line.english(), "Ada's run is kept: 231,800 points, 1st of the friends' runs (Infantile)");
    verdict = addFriendRun("Look:\n" + card + "\n", gameFriendFiles(), kCheckedOn, err);
    EXPECT_EQ(verdict.status, kRunKept);
    EXPECT_EQ(verdict.line.english(),
              "Ada's run of 231,800 points is kept already (1st of the friends' runs, Infantile)");

    std::string damagedCard = card;
    damagedCard[card.size() / 2] = damagedCard[card.size() / 2] == 'Q' ? 'R' : 'Q';
    const std::string practice =
        friendTestFile(std::filesystem::path(KORVANE_SOURCE_DIR) / "fuzz/replay-corpus/held-boss.rec");
    struct refusal {
        const char* what;
        std::string card;
        addRunStatus status;
        std::string line;
    };
    const std::vector<refusal> cases = {
        {"a higher score", makeRunCard(withLine(real, "end won 231800 ", "end won 241230 ")), kRunNotBelieved,
         "Not kept: the run ends with 231,800 points, not 241,230"},
        {"a damaged card", damagedCard, kCardUnreadable, "Not kept: the card is damaged"},
        {"a damaged recording", makeRunCard("korvane replay 2\nversion 1.0\nseed x\n"), kCardUnreadable,
         "Not kept: the run on the card is damaged (damaged: bad seed)"},
        {"practice keys", makeRunCard(practice), kRunNotKept, "Not kept: a practice run is not ranked"},
        {"a day's run of another seed", makeRunCard(withLine(real, "player Ada\n", "day 2026-12-15\nplayer Ada\n")),
         kRunNotKept, "Not kept: the run says it is the run of 2026-12-15, but its seed is another day's"},
    };
    for (const refusal& c : cases) {
        verdict = addFriendRun(c.card, gameFriendFiles(), kCheckedOn, err);
        EXPECT_EQ(verdict.status, c.status) << c.what;
        EXPECT_EQ(verdict.line.english(), c.line) << c.what;
    }
    EXPECT_EQ(err.str(), "");

    // What a game started afresh finds: the one run and its recording, byte for byte as sent.
    const boardReading kept = loadBoard(gameFriendFiles());
    ASSERT_EQ(kept.problem, std::nullopt);
    ASSERT_EQ(kept.board.all().size(), 1u);
    const boardRun& run = kept.board.all().front();
    EXPECT_EQ(run.name, "Ada");
    EXPECT_EQ(run.difficulty, 0);
    EXPECT_EQ(run.score, 231800);
    EXPECT_EQ(run.wave, 4);
    EXPECT_EQ(friendTestFile(gameFriendFiles().folder / run.recording), real);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(gameFriendFiles().folder)) ++files;
    EXPECT_EQ(files, 3u);  // the recording, the table and its lock
}

// Where the game's files are missing the run cannot be replayed as it was played: it is neither
// believed nor refused, and nothing is kept.
TEST_F(FriendRunCheck, aRunThatCannotBeReplayedHereIsNotJudged) {
    const std::string card = makeRunCard(adasRun());
    const scopedRunFolder withoutTheGame(false);
    const addRunVerdict verdict = addFriendRun(card, gameFriendFiles(), kCheckedOn, err);
    EXPECT_EQ(verdict.status, kRunNotChecked);
    EXPECT_EQ(verdict.line.english(),
              "Not kept: it cannot be checked here: the game's file img/warrior.png is "
              "missing (run it in the game's folder)");
    EXPECT_FALSE(std::filesystem::exists(gameFriendFiles().folder));
}

// A card's verdict is one text said twice: --add-run prints it in English under any language,
// byte for byte as ever, and the Scores tab shows it in the player's, the versions as written.
TEST_F(FriendRunCheck, aVerdictIsEnglishOnTheStreamAndThePlayersLanguageOnScreen) {
    const std::string card = makeRunCard(withLine(adasRun(), "version 1.0\n", "version 0.9\n"));
    folder.write("older.korvane-run", card + "\n");
    struct language {
        const char* name;
        const char* shown;
    };
    const language cases[] = {
        {"de", "Abgelehnt: mit Korvane 0.9 erstellt; dies ist 1.0"},
        {"ru", "Отклонено: сделано в Korvane 0.9; это 1.0"},
        {"pt_BR", "Recusada: feito com Korvane 0.9; este é 1.0"},
    };
    for (const language& c : cases) {
        const scopedLanguage inForce(c.name);
        ASSERT_TRUE(inForce.on()) << c.name;
        std::ostringstream out;
        EXPECT_EQ(addRunFromFile("older.korvane-run", out, err), kCardUnreadable) << c.name;
        EXPECT_EQ(out.str(), "Not kept: made with Korvane 0.9; this is 1.0\n") << c.name;
        const addRunVerdict verdict = addFriendRun(card, gameFriendFiles(), kCheckedOn, err);
        EXPECT_EQ(verdict.line.shown(), c.shown) << c.name;
        EXPECT_EQ(verdict.line.english(), "Not kept: made with Korvane 0.9; this is 1.0") << c.name;
    }
    EXPECT_EQ(err.str(), "");
}

}  // namespace
