#pragma once
// Which language the player's environment asks for, read from its variables as GNU gettext reads
// them, so the choice holds on a system that has generated no locale but C.UTF-8.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Reads one environment variable; nullopt when it is not set.
using variableReader = std::function<std::optional<std::string>(const char* name)>;

// The languages asked for, best first: LANGUAGE's list when the messages' locale (LC_ALL, else
// LC_MESSAGES, else LANG) is set and is not "C" or "POSIX", else that locale alone; empty when the
// locale is unset, "C" or "POSIX" (the game's own English). Each name is as written
// ("de_DE.UTF-8", "pt_BR", "ru").
std::vector<std::string> requestedLanguages(const variableReader& environment);

// The catalog names a requested name may be found under, most particular first, as gettext looks
// for them: "de_AT.UTF-8@euro" gives "de_AT@euro", "de_AT", "de@euro", "de"; the codeset never
// names a catalog here, as every catalog of the game is UTF-8.
std::vector<std::string> catalogNamesFor(std::string_view requested);

// The first requested language the game has a catalog for; nullopt for English, which the game
// speaks without one (English asked for before a catalog's language wins, as the player asked).
// `hasCatalog` tells whether a catalog name is shipped.
std::optional<std::string> chooseLanguage(const std::vector<std::string>& requested,
                                          const std::function<bool(const std::string&)>& hasCatalog);

}  // namespace korvane
