/*
 * Checks how the game's language is chosen from the variables LANGUAGE, LC_ALL, LC_MESSAGES and
 * LANG. An environment becomes a bounded list of requested languages, and from that list and a
 * test for shipped catalogs comes one catalog name, or none where the game stays in English. The
 * names a single request can match are checked on their own. Environment and catalogs are both
 * made up here, so the locale of the machine running the tests has no say.
 */
#include "language/languageChoice.hpp"
#include "support/scopedLanguage.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace korvane;
using korvane::testing::fakeEnvironment;

struct choiceCase {
    const char* what;
    std::map<std::string, std::string> environment;
    // Empty when no catalog is to be loaded, either because English was asked for or because
    // nothing requested is shipped.
    std::optional<std::string> chosen;
};

// The variables count as gettext counts them, whatever locales the system has generated; the
// catalogs here are those of a build that lacks Italian.
TEST(languageChoice, theEnvironmentChoosesAsGettextReadsIt) {
    // There is pt_BR but no plain pt, so pt_PT finds nothing: the search falls back to the bare
    // language, never to another territory.
    const std::set<std::string> catalogs{"de", "fr", "es", "pt_BR", "ru"};
    const auto shipped = [&](const std::string& name) { return catalogs.count(name) > 0; };
    // In "it:es" Italian has no catalog, so es is taken before LANG's de is considered. In "en:de"
    // the search ends at en, though no en catalog exists, instead of going on to de.
    const choiceCase cases[] = {
        {"nothing set", {}, std::nullopt},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"LC_ALL before LANG", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "ru"},
        {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "es"},
        {"an empty variable is unset", {{"LC_ALL", ""}, {"LANG", "ru_RU.UTF-8"}}, "ru"},
        {"LANGUAGE before the locale", {{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"LANGUAGE's list, a missing catalog passed over", {{"LANGUAGE", "it:es"}, {"LANG", "de_DE.UTF-8"}}, "es"},
        {"LANGUAGE under C.UTF-8", {{"LANGUAGE", "ru"}, {"LANG", "C.UTF-8"}}, "ru"},
        {"LANGUAGE ignored under C", {{"LANGUAGE", "de"}, {"LANG", "C"}}, std::nullopt},
        {"LANGUAGE ignored under POSIX", {{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}}, std::nullopt},
        {"LANGUAGE ignored with no locale", {{"LANGUAGE", "de"}}, std::nullopt},
        {"English asked first", {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, std::nullopt},
        {"an English locale", {{"LANG", "en_GB.UTF-8"}}, std::nullopt},
        {"the territory's catalog", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"no catalog for the territory, none for the language", {{"LANG", "pt_PT.UTF-8"}}, std::nullopt},
        {"another territory of a language", {{"LANG", "de_AT.ISO-8859-1@euro"}}, "de"},
        {"a language the game lacks", {{"LANG", "ja_JP.UTF-8"}}, std::nullopt},
        {"a name that leaves the folder", {{"LANG", "../../tmp/x"}}, std::nullopt},
    };
    for (const choiceCase& c : cases) {
        EXPECT_EQ(chooseLanguage(requestedLanguages(fakeEnvironment(c.environment)), shipped), c.chosen) << c.what;
    }
}

TEST(languageChoice, aRequestedNameGivesTheCatalogsGettextLooksFor) {
    // The most specific name comes first and the codeset is dropped from each. The modifier
    // outlasts the territory: de@euro is tried before de.
    EXPECT_EQ(catalogNamesFor("de_AT.UTF-8@euro"), (std::vector<std::string>{"de_AT@euro", "de_AT", "de@euro", "de"}));
    EXPECT_EQ(catalogNamesFor("pt_BR.UTF-8"), (std::vector<std::string>{"pt_BR", "pt"}));
    EXPECT_EQ(catalogNamesFor("ru"), (std::vector<std::string>{"ru"}));
    EXPECT_TRUE(catalogNamesFor("").empty());
    EXPECT_TRUE(catalogNamesFor("de/..").empty());
    EXPECT_TRUE(catalogNamesFor(std::string(65, 'a')).empty());
}

// A long LANGUAGE is read no further than its first sixteen languages.
TEST(languageChoice, aLongLanguageListIsBounded) {
    std::string list;
    for (int i = 0; i < 10000; ++i) list += "xx:";
    list += "de";
    // LANG has to name a locale other than C, or LANGUAGE would be ignored. The repeated xx
    // entries count one by one, so the list is full long before the de at its end.
    const auto requested = requestedLanguages(fakeEnvironment({{"LANGUAGE", list}, {"LANG", "C.UTF-8"}}));
    EXPECT_EQ(requested.size(), 16u);
}

}  // namespace
