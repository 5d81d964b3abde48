/*
 * Runs the run-card options of the command line in-process and checks what they answer, print and
 * write. A case that needs files makes a scopedRunFolder first and fills it, and the command then
 * reaches those files by the same relative names. The sharing case also redirects the home folder
 * through scopedVariable, which has to happen before the command looks for a place to write.
 * answerCommand gathers the status and both streams into one commandAnswer, while the last case
 * also calls the parser directly to see which action an option selects.
 */
#include "app/commandLine.hpp"
#include "files/userFolders.hpp"
#include "records/dailyRun.hpp"
#include "records/runCard.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;

// Sets an environment variable for the life of the object, then puts back what was there.
class scopedVariable {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer hold it afterwards.
    scopedVariable(const char* name, const std::string& value) : m_name(name) {
        if (const char* was = std::getenv(name)) m_was = was;
        setenv(name, value.c_str(), 1);
    }
    ~scopedVariable() {
        if (m_was)
            setenv(m_name, m_was->c_str(), 1);
        else
            unsetenv(m_name);
    }
    // A copy would put the variable back a second time when it is destroyed, perhaps over a newer
    // value.
    scopedVariable(const scopedVariable&) = delete;
    scopedVariable& operator=(const scopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the cases pass literals.
    const char* m_name;
    // nullopt means the variable was not set at all, which the destructor restores with unsetenv;
    // a variable set to empty text is put back as such.
    std::optional<std::string> m_was;
};

// A status of nullopt means the command line was not answered and the game is to go on with it.
struct commandAnswer {
    std::optional<int> status;
    std::string out, err;
};

// Taken by value so that the program name can be put in front as argv[0]: {"--scores"} is passed
// on with a count of 2.
commandAnswer answerCommand(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "korvane");
    std::ostringstream out, err;
    const auto status = answerCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
    return {status, out.str(), err.str()};
}

// It has no player line, so a name in the card can only have been added while sharing. The score
// 41230 and the day of the played line come back in the card's file name.
const std::string kSharedRun =
    "korvane replay 2\nversion 1.0\nseed 7\nscreen 800 600\nwindow 800 600\ndifficulty 2\nfire tap\n"
    "introductions full\nplayed 2026-12-15T20:41:07Z\nf 1*60\nc 60 0123456789abcdef\ncut none\n"
    "end lost 41230 3 0 60\n";

// --share-run writes the card in the documents folder the desktop names, as the player's name,
// score and day, and prints its path and the card line; the card holds the recording with the
// name kept in data/player. Without a documents or download folder the card goes home.
TEST(runCardsCommand, shareRunWritesTheCardWhereThePlayerFindsItAndPrintsIt) {
    scopedRunFolder folder;
    const std::filesystem::path home = folder.path() / "home";
    // The documents folder is called Papers here, so the card lands in it only if this file is
    // really read.
    folder.write("home/.config/user-dirs.dirs",
                 "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                 "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");
    std::filesystem::create_directories(home / "Papers");
    const scopedVariable homeVariable("HOME", home.string());
    // Overridden as well, so that a setting of the machine running the tests cannot lead the
    // lookup away from the home made above.
    const scopedVariable configVariable("XDG_CONFIG_HOME", "");
    folder.write("run.rec", kSharedRun);
    folder.write("data/player", "korvane player 1\nname Ada L\nend\n");

    const commandAnswer shared = answerCommand({"--share-run", "run.rec"});
    EXPECT_EQ(shared.status, 0);
    EXPECT_EQ(shared.err, "");
    // The space in "Ada L" becomes an underscore in the file name only; the player line inside the
    // recording keeps the space.
    const std::filesystem::path card = home / "Papers/Ada_L-41230-2026-12-15.korvane-run";
    const std::vector<std::string> printed = lines(shared.out);
    // An assertion, since the checks below index both lines.
    ASSERT_EQ(printed.size(), 2u) << shared.out;
    EXPECT_EQ(printed[0], card.string());
    EXPECT_EQ(folder.read(std::filesystem::relative(card, folder.path()).string()), printed[1] + "\n");
    const cardReading reading = readRunCard(printed[1], "1.0");
    ASSERT_TRUE(reading.recording) << reading.problem;
    std::string named = kSharedRun;
    // The player line is expected just before the first f line, which puts it right after the
    // played line; the rest of the recording must come back unchanged.
    named.insert(named.find("f 1*60"), "player Ada L\n");
    EXPECT_EQ(*reading.recording, named);

    // No documents folder: the downloads, then home.
    std::filesystem::remove_all(home / "Papers");
    // user-dirs.dirs still names Papers, so it is the missing folder on disk, not the setting,
    // that makes the lookup move on.
    std::filesystem::create_directories(home / "Downloads");
    EXPECT_EQ(playerFilesFolder(), home / "Downloads");
    std::filesystem::remove_all(home / "Downloads");
    EXPECT_EQ(playerFilesFolder(), home);

    const commandAnswer missing = answerCommand({"--share-run", "none.rec"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "korvane: cannot share none.rec: cannot be opened\n");
}

// --scores lists the friends' runs and the player's runs of the day once there are any, each
// group under its title, the runs of no day first.
TEST(runCardsCommand, scoresListsFriendsAndTheDaysRunsOnceThereAreAny) {
    scopedRunFolder folder;
    const std::string today = utcDay(std::time(nullptr));
    // The first number picks the difficulty in the title: 2 gives Normal, 0 gives Infantile. Ada
    // L's run has a dash where Bo's has the day, so it belongs to no day; Bo's has a dash for its
    // time, which is listed as a dash.
    folder.write("data/friends/runs",
                 "korvane friends 1\n"
                 "2 231800 4 2 57 2026-12-15T21:12:40Z hold - 9f3a0c2b11d4e785.rec Ada L\n"
                 "0 900 2 0 10 - tap " +
                     today +
                     " 00000000000000a2.rec Bo\n"
                     "end\n");
    folder.write("data/days/runs", "korvane days 1\n2 8100 3 1 47 " + today + "T09:00:00Z tap " + today +
                                       " 00000000000000b1.rec You\nend\n");
    const commandAnswer scores = answerCommand({"--scores"});
    EXPECT_EQ(scores.status, 0);
    EXPECT_EQ(scores.err, "");
    // The player's own table is empty because no scores were written, and its last group marks
    // where the card runs begin. Comparing everything after it also catches stray text at the end.
    const std::string own = "Very Hard\n  No runs yet.\n";
    ASSERT_NE(scores.out.find(own), std::string::npos) << scores.out;
    // Wave 4 is printed as the boss, while 2 and 3 keep their numbers; hold adds "hold to fire"
    // and tap adds nothing.
    EXPECT_EQ(scores.out.substr(scores.out.find(own) + own.size()),
              "Friends' runs, Normal\n"
              "1.  Ada L  231800  the boss  lives 2  accuracy 57%  2026-12-15T21:12:40Z  hold to fire\n"
              "Friends' runs of " +
                  today +
                  ", Infantile\n"
                  "1.  Bo  900  wave 2  lives 0  accuracy 10%  -\n"
                  "Your runs of " +
                  today +
                  ", Normal\n"
                  "1.  You  8100  wave 3  lives 1  accuracy 47%  " +
                  today + "T09:00:00Z\n");
}

// Both options take one file and nothing else; --add-run is left to the game, which needs the
// display to replay the run.
TEST(runCardsCommand, theCardOptionsTakeOneFileAlone) {
    const std::map<std::string, commandLineAction> actions = {{"--share-run", commandLineAction::shareRun},
                                                              {"--add-run", commandLineAction::addRun}};
    for (const auto& [option, action] : actions) {
        const char* alone[] = {"korvane", option.c_str(), "friend.korvane-run"};
        const commandLineReading reading = readCommandLine(3, alone);
        EXPECT_EQ(reading.action, action) << option;
        EXPECT_STREQ(reading.file, "friend.korvane-run");
        // The file alone would be accepted, so it is the extra argument after it that causes the
        // refusal.
        const char* more[] = {"korvane", option.c_str(), "a", "--window"};
        EXPECT_EQ(readCommandLine(4, more).action, commandLineAction::refuse) << option;
    }
    const char* addRun[] = {"korvane", "--add-run", "friend.korvane-run"};
    std::ostringstream out, err;
    EXPECT_EQ(answerCommandLine(3, addRun, out, err), std::nullopt);
    const commandAnswer missing = answerCommand({"--add-run"});
    EXPECT_EQ(missing.status, 2);
    // Only the first 51 characters, up to the space after the semicolon, are compared; the advice
    // that follows may change freely.
    EXPECT_EQ(missing.err.substr(0, 51), "korvane: the card to add is missing (\"--add-run\"); ");
}

}  // namespace
