#include "records/playerName.hpp"

#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;

// A name is kept and read back as it was given, through the house writer and reader.
TEST(playerName, aNameIsKeptAndReadBack) {
    scopedRunFolder folder;
    for (const std::string name : {"Ada", "x", "Jean-Luc_2 B", "123456789012"}) {
        ASSERT_EQ(savePlayerName(name, kPlayerNamePath), std::nullopt);
        EXPECT_EQ(folder.read(kPlayerNamePath), "korvane player 1\nname " + name + "\nend\n");
        const nameReading reading = loadPlayerName(kPlayerNamePath);
        EXPECT_EQ(reading.problem, std::nullopt) << name;
        EXPECT_EQ(reading.name, name);
    }
    // None kept yet: no name and nothing wrong; the game asks.
    std::filesystem::remove(kPlayerNamePath);
    EXPECT_EQ(loadPlayerName(kPlayerNamePath).name, std::nullopt);
    EXPECT_EQ(loadPlayerName(kPlayerNamePath).problem, std::nullopt);
}

// A damaged, oversized or foreign file, and a name the fonts cannot draw or that is too long,
// are each refused with what is wrong; the game reports it in one line, sets the file aside and
// asks again.
TEST(playerName, aDamagedFileIsReportedSetAsideAndAskedAgain) {
    struct damaged {
        std::string text;
        std::string problem;
    };
    const std::string badName = "line 2: not a name of 1 to 12 letters, digits, spaces, - or _";
    const std::vector<damaged> cases = {
        {"", "empty"},
        {"korvane player 1\nname Ada\n", "truncated"},
        {"korvane player 1\nname Ada\nend", "truncated"},
        {"korvane player 1\nname Ada\nend\nmore\n", "line 4: text after the end"},
        {"korvane player 2\nname Ada\nend\n", "version 2, not 1"},
        {"korvane scores 1\nend\n", "not a player file"},
        {"korvane player 1\nname Zo\xc3\xab\nend\n", badName},
        {"korvane player 1\nname 1234567890123\nend\n", badName},
        {"korvane player 1\nname  Ada\nend\n", badName},
        {"korvane player 1\nname \nend\n", badName},
        {"korvane player 1\nname Ada\nfin\n", "line 3: no end"},
        {"korvane player 1\nname Ada\nend\n" + std::string(100, '\n'), "too large"},
    };
    for (const damaged& c : cases) {
        std::istringstream stream(c.text);
        const nameReading reading = readPlayerName(stream);
        EXPECT_EQ(reading.name, std::nullopt) << c.text;
        EXPECT_EQ(reading.problem, c.problem) << c.text;
    }

    scopedRunFolder folder;
    folder.write(kPlayerNamePath, "korvane player 1\nname Zo\xc3\xab\nend\n");
    std::ostringstream err;
    EXPECT_EQ(rememberedPlayerName(kPlayerNamePath, err), std::nullopt);
    EXPECT_EQ(lines(err.str()),
              std::vector<std::string>{"korvane: the player file data/player is damaged (" + badName +
                                       "); kept as data/player.bad, the game asks for the name again"});
    EXPECT_TRUE(std::filesystem::exists("data/player.bad"));
    EXPECT_FALSE(std::filesystem::exists(kPlayerNamePath));
}

// The name offered first is the login's, kept to what a name may hold.
TEST(playerName, theFirstNameOfferedIsTheLoginsAsANameMayHoldIt) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ada", "ada"},
        {"jean.dupont", "jeandupont"},
        {"a_very_long_login_name", "a_very_long_"},
        {"  spaced  out  ", "spaced  out"},
        {"zo\xc3\xab", "zo"},
        {"...", "Player"},
        {"", "Player"},
    };
    for (const auto& [login, name] : cases) {
        EXPECT_EQ(nameFromLogin(login), name) << login;
        EXPECT_TRUE(isPlayerName(nameFromLogin(login))) << login;
    }
    EXPECT_TRUE(isPlayerName(loginPlayerName()));
}

}  // namespace
