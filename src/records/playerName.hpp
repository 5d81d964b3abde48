#pragma once
// The player's name, which the runs they share carry, kept in a small file of its own in data/:
//
//   korvane player 1
//   name Ada
//   end
//
// A name is 1 to 12 characters the game's fonts draw: letters A to Z and a to z, digits, spaces,
// '-' and '_', neither starting nor ending with a space. The game asks for it the first time a
// run is shared, starting from the login name.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::size_t kLongestName = 12;
inline const std::string kPlayerNamePath = "data/player";

// Whether `name` is a name as above.
bool isPlayerName(std::string_view name);
// Whether the name may hold `c` (a space too, though not at its ends).
bool isNameCharacter(char c);

// A name made of `login`: its characters a name may hold, the first twelve, the spaces at its
// ends dropped; "Player" when none is left.
std::string nameFromLogin(std::string_view login);
// The name the player logged in with (the account's, else $USER or $LOGNAME), as nameFromLogin
// makes it.
std::string loginPlayerName();

struct nameReading {
    std::optional<std::string> name;     // none when the file is missing or damaged
    std::optional<std::string> problem;  // what is wrong, in a few words ("line 2: not a name")
};

// Reads the file's text: at most a few dozen bytes are looked at, each once.
nameReading readPlayerName(std::istream& stream);
std::string writePlayerName(const std::string& name);
// Reads the file at `path`; a missing file is no name and no problem.
nameReading loadPlayerName(const std::filesystem::path& path);
// Replaces the file atomically; the reason when it could not be written.
std::optional<std::string> savePlayerName(const std::string& name, const std::filesystem::path& path);

// The name kept at `path`, nullopt when there is none yet and the game must ask. A damaged file
// is reported in one line on `err` and set aside, and the game asks again.
std::optional<std::string> rememberedPlayerName(const std::filesystem::path& path, std::ostream& err);

}  // namespace korvane
