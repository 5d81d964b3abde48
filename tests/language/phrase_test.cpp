/*
 * Checks that one phrase gives two texts: English for streams, and for the screen the language in
 * force. Each case holds a phrase with both expected texts, and the loop puts its language in
 * force, compares them and lets the language go again. Phrases can hold other phrases as values,
 * and counted ones choose their form by a number.
 */
#include "language/phrase.hpp"

#include "support/scopedLanguage.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using korvane::testing::scopedLanguage;

// The count picks the form, and the same number is passed again as text to fill {2}. The name and
// the points are plain strings and stay as they are, while the place and the difficulty are
// phrases and get translated.
phrase keptRun(unsigned long points) {
    return countedPhrase(
        "{1}'s run is kept: {2} points, {3} of the friends' runs ({4})",
        "{1}'s run is kept: {2} points, {3} of the friends' runs ({4})", points,
        {std::string("Ada"), std::to_string(points), phrase("{1}st", {std::string("1")}), phrase("Normal")});
}

// The streams read the English whatever the language; the screen reads each pattern through the
// catalog, a value phrase in its turn, in the form its count takes in the language, and data as
// it is, even a word the catalog has ("Options").
TEST(phrase, theStreamReadsEnglishAndTheScreenTheLanguageInForce) {
    struct said {
        const char* language;
        phrase text;
        std::string english;
        std::string shown;
    };
    // Russian needs three forms, hence the counts 1, 3 and 25: очко, очка and очков. All the
    // phrases are built here, before any language is in force.
    const std::vector<said> cases = {
        {"de", phrase("Could not share the run: {1}", {std::string("Options")}), "Could not share the run: Options",
         "Teilen fehlgeschlagen: Options"},
        {"de", phrase("the run ends at {1}, not {2}", {phrase("wave {1}", {std::string("3")}), phrase("the boss")}),
         "the run ends at wave 3, not the boss", "Ende der Runde: Welle 3, nicht der Boss"},
        {"ru", keptRun(1), "Ada's run is kept: 1 points, 1st of the friends' runs (Normal)",
         "Забег Ada сохранен: 1 очко, 1-е место у друзей (Нормально)"},
        {"ru", keptRun(3), "Ada's run is kept: 3 points, 1st of the friends' runs (Normal)",
         "Забег Ada сохранен: 3 очка, 1-е место у друзей (Нормально)"},
        {"ru", keptRun(25), "Ada's run is kept: 25 points, 1st of the friends' runs (Normal)",
         "Забег Ada сохранен: 25 очков, 1-е место у друзей (Нормально)"},
        {"fr",
         countedPhrase("the run ends with {1} spare life, not {2}", "the run ends with {1} spare lives, not {2}", 1,
                       {std::string("1"), std::string("2")}),
         "the run ends with 1 spare life, not 2", "la partie se termine avec 1 vie de réserve, pas 2"},
        {"fr",
         countedPhrase("the run ends with {1} spare life, not {2}", "the run ends with {1} spare lives, not {2}", 2,
                       {std::string("2"), std::string("1")}),
         "the run ends with 2 spare lives, not 1", "la partie se termine avec 2 vies de réserve, pas 1"},
    };
    for (const said& c : cases) {
        const scopedLanguage inForce(c.language);
        // Without its catalog a phrase is shown in English, so the test stops here rather than
        // report each text as wrong.
        ASSERT_TRUE(inForce.on()) << c.language;
        std::ostringstream stream;
        stream << c.text;
        EXPECT_EQ(stream.str(), c.english) << c.language;
        EXPECT_EQ(c.text.english(), c.english) << c.language;
        EXPECT_EQ(c.text.shown(), c.shown) << c.language;
    }
    // Without a catalog the screen reads the English too.
    for (const said& c : cases) EXPECT_EQ(c.text.shown(), c.english);
}

}  // namespace
