/*
 * Checks how texts are looked up, put in their count's form, filled with values and matched to a
 * font, first in English and then with a language held in force by a scopedLanguage object. Two
 * tests also read the built .mo catalogs directly: one compares the raw Russian count forms with
 * what the lookup returns, the other looks up the characters of the translations in the font files
 * with FreeType. Those two need the catalogs and fonts to be present under KORVANE_GAME_DIR.
 */
#include "language/translation.hpp"
#include "support/catalogFile.hpp"
#include "support/scopedLanguage.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

using namespace korvane;
using korvane::testing::builtLanguages;
using korvane::testing::readCatalog;
using korvane::testing::scopedLanguage;

std::string utf8Of(const std::u32string& text) {
    std::string bytes;
    sf::Utf32::toUtf8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}

TEST(translation, englishIsTheTextAsWrittenAndCountsTakeTheirForm) {
    startTranslations(korvane::testing::buildCatalogs(), korvane::testing::fakeEnvironment({}));
    EXPECT_FALSE(languageInForce());
    EXPECT_EQ(tr("Options").toAnsiString(), "Options");
    // The form is chosen but not filled in: {1} is still there in the result, and putting the
    // number in is left to fill. Zero takes the plural in English.
    EXPECT_EQ(trn("{1} life", "{1} lives", 1).toAnsiString(), "{1} life");
    EXPECT_EQ(trn("{1} life", "{1} lives", 0).toAnsiString(), "{1} lives");
    EXPECT_EQ(fontPath(assets::captionFont), assets::captionFont.path);
}

TEST(translation, fillPutsTheValuesWhereThePatternSays) {
    EXPECT_EQ(fill("{2} of {1}", {"one", "two"}).toAnsiString(), "two of one");
    // Values count from 1 and may be used twice. A number without a value, a name that is no
    // number and a brace left open all stay as written.
    EXPECT_EQ(fill("{1}{1} {3} {x} {", {"a"}).toAnsiString(), "aa {3} {x} {");
    EXPECT_EQ(fill("", {"a"}).toAnsiString(), "");
}

// The pseudo-language brackets every text it knows; a text the template lacks stays as written.
TEST(translation, theBuildsPseudoLanguageTranslatesTheTemplatesTexts) {
    const scopedLanguage pseudo("qps");
    ASSERT_TRUE(pseudo.on());
    EXPECT_EQ(languageInForce(), "qps");
    EXPECT_EQ(tr("a text no catalog has").toAnsiString(), "a text no catalog has");
    EXPECT_EQ(fontPath(assets::captionFont), assets::captionFont.path);
}

// The catalog is read under a locale of its own: the C library's messages, which the game's error
// lines quote, stay English under any language.
TEST(translation, theCLibrarysMessagesStayEnglishUnderAnyLanguage) {
    // Copied into a string before a language is put in force, since a later strerror call may
    // overwrite the buffer it returned.
    const std::string english = std::strerror(ELOOP);
    for (const char* language : {"de", "pt_BR", "ru"}) {
        const scopedLanguage inForce(language);
        ASSERT_TRUE(inForce.on()) << language;
        // Shows that the language really is in force; otherwise the strerror check below would
        // prove nothing.
        EXPECT_NE(tr("Options").toAnsiString(), "Options") << language;
        EXPECT_EQ(std::strerror(ELOOP), english) << language;
    }
}

// Russian counts in three forms: one for 1 and 21, one for 2 to 4, one for 0, 5 to 20.
TEST(translation, aCountTakesTheFormItsLanguageGivesIt) {
    const auto texts = readCatalog(std::string(KORVANE_GAME_DIR) + "/locale/ru/LC_MESSAGES/korvane.mo");
    // A .mo file keys a counted text by its singular and plural with a NUL between them. The NUL
    // is appended as a char because a literal converted to a string would end there.
    const std::string original = std::string("lives {1}") + '\0' + "lives {1}";
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.original == original; });
    ASSERT_NE(found, texts.end());
    std::vector<std::string> forms;
    // Splits the translation at its NULs. For "a\0b\0c", of size 5, the parts start at 0, 2 and 4;
    // the last find gives npos, which min turns into 5, and from becomes 6 and ends the loop. The
    // <= keeps an empty last form.
    for (std::size_t from = 0; from <= found->translation.size();) {
        const std::size_t end = std::min(found->translation.find('\0', from), found->translation.size());
        forms.push_back(found->translation.substr(from, end - from));
        from = end + 1;
    }
    ASSERT_EQ(forms.size(), 3u);
    // If these two were the same text, the checks for 1 and 5 below could not tell a wrong form
    // from the right one.
    EXPECT_NE(forms[0], forms[2]);
    const scopedLanguage russian("ru");
    ASSERT_TRUE(russian.on());
    for (const auto& [count, form] :
         std::vector<std::pair<unsigned long, std::size_t>>{{0, 2}, {1, 0}, {2, 1}, {5, 2}, {21, 0}}) {
        EXPECT_EQ(trnUtf8("lives {1}", "lives {1}", count), forms[form]) << count;
    }
}

// Russian draws its captions with a font that has Cyrillic; its HUD font has it already.
TEST(translation, aCatalogNamesTheFontsItsLettersNeed) {
    korvane::testing::scopedRunFolder folder(true);
    const scopedLanguage russian("ru");
    ASSERT_TRUE(russian.on());
    EXPECT_EQ(fontPath(assets::captionFont), "fonts/FiraSansExtraCondensed-Bold.ttf");
    EXPECT_EQ(fontPath(assets::hudFont), assets::hudFont.path);
}

struct fontFaces {
    FT_Library library = nullptr;
    fontFaces() { FT_Init_FreeType(&library); }
    ~fontFaces() { FT_Done_FreeType(library); }
    // Whether the font file has a glyph for every character of the text.
    std::u32string missing(const std::string& fontFile, const std::string& text) const {
        FT_Face face = nullptr;
        std::u32string lacking;
        // The text returned here is not empty, so a font that cannot be opened fails the caller's
        // check instead of passing as complete.
        if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) return U"(no font)";
        std::u32string characters;
        sf::Utf8::toUtf32(text.begin(), text.end(), std::back_inserter(characters));
        for (const char32_t c : characters) {
            // Line breaks and the NULs between count forms are not drawn, so they need no glyph.
            if (c == '\n' || c == '\0') continue;
            // FreeType gives index 0 for a character the font does not map; the find lists each
            // such character once.
            if (FT_Get_Char_Index(face, c) == 0 && lacking.find(c) == std::u32string::npos) lacking += c;
        }
        FT_Done_Face(face);
        return lacking;
    }
};

// No text of any catalog is drawn as a box: each character of every translation has a glyph in
// both fonts its language draws with.
TEST(translation, everyTranslatedCharacterHasAGlyphInItsLanguagesFonts) {
    const fontFaces faces;
    const std::vector<std::string> languages = builtLanguages();
    ASSERT_GE(languages.size(), 7u) << "six languages and the pseudo-language";
    for (const std::string& language : languages) {
        const auto texts =
            readCatalog(std::string(KORVANE_GAME_DIR) + "/locale/" + language + "/LC_MESSAGES/korvane.mo");
        // An empty catalog would leave the loops below nothing to check, and the test would pass.
        ASSERT_FALSE(texts.empty()) << language;
        std::vector<std::string> fonts;
        for (const assets::assetFile& font : {assets::captionFont, assets::hudFont}) {
            std::string file = font.name;
            for (const auto& text : texts) {
                // The catalog names a replacement font in an entry with the context "font", which
                // gettext joins to the original by \004. Without such an entry the font's own name
                // stands.
                if (text.original == std::string("font\004") + font.name) file = text.translation;
            }
            fonts.push_back(std::string(KORVANE_GAME_DIR) + "/fonts/" + file);
        }
        for (const auto& text : texts) {
            // The entry with an empty original is the catalog's header, and the font entries hold
            // file names; neither is text to draw.
            if (text.original.empty() || text.original.rfind("font\004", 0) == 0) continue;
            for (const std::string& font : fonts) {
                const std::u32string lacking = faces.missing(font, text.translation);
                EXPECT_TRUE(lacking.empty())
                    << language << ": " << font << " lacks " << utf8Of(lacking) << " of \"" << text.translation << "\"";
            }
        }
    }
}

}  // namespace
