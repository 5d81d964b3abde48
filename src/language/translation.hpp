#pragma once
// The one place a text the player sees becomes the player's language: GNU gettext's catalog of
// the domain "korvane", with plural forms for counts. Without a catalog for the language asked
// for, every text is the game's own English, exactly as written.
//
// The build extracts every text given to tr(), trn() and N_() (and countedPhrase(), in
// language/phrase.hpp) into the catalogs' template, so a text written any other way is never
// translated.

#include "base/assetFiles.hpp"
#include "language/languageChoice.hpp"

#include <SFML/System/String.hpp>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Marks a text for the template where it is written (a table of texts) without translating it
// there; the code that shows it passes it to tr().
#define N_(text) text
// The same for a text with a context that tells translators which meaning it has.
#define NC_(context, text) text

namespace korvane {

// The catalogs' domain: <folder>/<language>/LC_MESSAGES/korvane.mo.
inline constexpr const char* kTextDomain = "korvane";
// Where the run folder keeps the catalogs (the build's game folder, or a link to the system's).
inline constexpr const char* kCatalogFolder = "locale";

// Reads the process's own environment.
std::optional<std::string> processEnvironment(const char* name);

// Puts the game's texts into the language the environment asks for, from the catalogs under
// `catalogFolder`; English when it asks for none the folder holds. Returns the language chosen
// (nullopt for English).
std::optional<std::string> startTranslations(const std::filesystem::path& catalogFolder = kCatalogFolder,
                                             const variableReader& environment = processEnvironment);
// The language in force; nullopt for English.
const std::optional<std::string>& languageInForce();

// The text in the player's language, as UTF-8 the multimedia library draws.
sf::String tr(const char* english);
// The form of the text for `count` (English: `singular` for one, else `plural`).
sf::String trn(const char* singular, const char* plural, unsigned long count);
// The same texts as UTF-8 bytes, for code that measures or joins bytes.
std::string trUtf8(const char* english);
std::string trnUtf8(const char* singular, const char* plural, unsigned long count);
// A text in a context that tells one meaning from another ("action" for the name of what a key
// does, "key" for a key's name).
sf::String trc(const char* context, const char* text);
std::string trcUtf8(const char* context, const char* text);

// The pattern with "{1}", "{2}"... replaced by the values in order, so a catalog may move them;
// any other brace is kept.
sf::String fill(const sf::String& pattern, std::initializer_list<sf::String> values);
std::string fillUtf8(const std::string& pattern, std::initializer_list<std::string> values);
std::string fillUtf8(const std::string& pattern, const std::vector<std::string>& values);

// UTF-8 text with its first letter a capital, in any language's letters: a text said inside a
// line ("truncated") that starts one on screen ("Truncated").
std::string capitalized(const std::string& utf8);

// UTF-8 bytes as the multimedia library draws them (a text kept as bytes: a note, a row's cells).
sf::String screenText(const std::string& utf8);

// The font file a language draws with: the catalog may name another file of the fonts folder for
// each of the game's fonts (its letters need glyphs the game's fonts lack); the game's own
// otherwise, or when the name it gives is not a plain font file name there.
std::string fontPath(const assets::assetFile& font);

}  // namespace korvane
