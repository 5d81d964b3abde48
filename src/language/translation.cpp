#include "language/translation.hpp"

#include <libintl.h>
#include <locale.h>
#include <wctype.h>

#include <clocale>
#include <cstdlib>
#include <system_error>

// glibc's counter of loaded catalogs: raising it makes gettext forget what it looked up for the
// language before, as the library's manual asks after LANGUAGE changes.
extern "C" int _nl_msg_cat_cntr;

namespace korvane {

namespace {

std::optional<std::string> g_language;
// The messages' locale the catalog is read under, this thread only: the process's own locale
// stays "C", so the C library's own messages (strerror's, on the error stream) stay English.
locale_t g_messages = static_cast<locale_t>(nullptr);

// Reads the catalog under the messages' locale while it lives.
class catalogLocale {
public:
    catalogLocale() : m_previous(g_messages ? uselocale(g_messages) : static_cast<locale_t>(nullptr)) {}
    ~catalogLocale() {
        if (m_previous) uselocale(m_previous);
    }
    catalogLocale(const catalogLocale&) = delete;
    catalogLocale& operator=(const catalogLocale&) = delete;

private:
    locale_t m_previous;
};

// The context the catalogs name their fonts under.
constexpr char kFontContext[] = "font";
// The fonts a catalog may replace, named here for the template (the catalog gives the file that
// draws the language's letters in the same style).
[[maybe_unused]] constexpr const char* kReplaceableFonts[] = {NC_("font", "contb.ttf"),
                                                              NC_("font", "PressStart2P.ttf")};
// The longest font file name a catalog may give.
constexpr std::size_t kLongestFontName = 64;

bool hasCatalog(const std::filesystem::path& folder, const std::string& language) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder / language / "LC_MESSAGES" / (std::string(kTextDomain) + ".mo"),
                                            ignored);
}

bool isPlainFontName(const std::string& name) {
    if (name.empty() || name.size() > kLongestFontName || name.front() == '.') return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '_' || c == '.';
        if (!allowed) return false;
    }
    const auto endsWith = [&](const char* suffix) {
        const std::string end(suffix);
        return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    return endsWith(".ttf") || endsWith(".otf");
}

// The catalog's text for a text in a context, or the text itself.
const char* contextual(const char* context, const char* text) {
    const std::string key = std::string(context) + '\004' + text;
    const catalogLocale reading;
    const char* found = dgettext(kTextDomain, key.c_str());
    return found == key.c_str() ? text : found;
}

// The pattern with each "{N}" the values have replaced by the Nth value, in either kind of text.
template <class Text, class Values>
Text filled(const Text& pattern, std::size_t size, const Values& values) {
    Text result;
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = pattern[i];
        if (c == '{' && i + 2 < size && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' && pattern[i + 2] == '}') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                result += *(values.begin() + index);
                i += 2;
                continue;
            }
        }
        result += c;
    }
    return result;
}

}  // namespace

std::optional<std::string> processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> startTranslations(const std::filesystem::path& catalogFolder,
                                             const variableReader& environment) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(catalogFolder, ignored);
    g_language = chooseLanguage(requestedLanguages(environment),
                                [&](const std::string& language) { return hasCatalog(folder, language); });
    if (!g_language) return g_language;
    // gettext takes LANGUAGE only under a messages' locale other than "C": the built-in C.UTF-8
    // carries it, on a system that generated no locale for the language too.
    setenv("LANGUAGE", g_language->c_str(), 1);
    if (!g_messages) g_messages = newlocale(LC_MESSAGES_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!g_messages) {
        g_language.reset();
        return std::nullopt;
    }
    bindtextdomain(kTextDomain, folder.c_str());
    bind_textdomain_codeset(kTextDomain, "UTF-8");
    ++_nl_msg_cat_cntr;
    return g_language;
}

const std::optional<std::string>& languageInForce() { return g_language; }

std::string trUtf8(const char* english) {
    if (!g_language || *english == '\0') return english;
    const catalogLocale reading;
    return dgettext(kTextDomain, english);
}

std::string trnUtf8(const char* singular, const char* plural, unsigned long count) {
    if (g_language) {
        const catalogLocale reading;
        return dngettext(kTextDomain, singular, plural, count);
    }
    return count == 1 ? singular : plural;
}

sf::String tr(const char* english) {
    // English is given to the library as the screens always gave it, byte for byte.
    if (!g_language) return sf::String(english);
    const std::string text = trUtf8(english);
    return sf::String::fromUtf8(text.begin(), text.end());
}

sf::String trn(const char* singular, const char* plural, unsigned long count) {
    if (!g_language) return sf::String(count == 1 ? singular : plural);
    const std::string text = trnUtf8(singular, plural, count);
    return sf::String::fromUtf8(text.begin(), text.end());
}

std::string trcUtf8(const char* context, const char* text) { return g_language ? contextual(context, text) : text; }

sf::String trc(const char* context, const char* text) {
    if (!g_language) return sf::String(text);
    return screenText(trcUtf8(context, text));
}

sf::String fill(const sf::String& pattern, std::initializer_list<sf::String> values) {
    return filled(pattern, pattern.getSize(), values);
}

std::string fillUtf8(const std::string& pattern, std::initializer_list<std::string> values) {
    return filled(pattern, pattern.size(), values);
}

std::string fillUtf8(const std::string& pattern, const std::vector<std::string>& values) {
    return filled(pattern, pattern.size(), values);
}

std::string capitalized(const std::string& utf8) {
    // The built-in C.UTF-8 knows every script's capitals, on a system that generated no locale too.
    static const locale_t letters = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    sf::String text = screenText(utf8);
    if (text.isEmpty() || !letters) return utf8;
    text[0] = static_cast<sf::Uint32>(towupper_l(static_cast<wint_t>(text[0]), letters));
    const std::basic_string<sf::Uint8> bytes = text.toUtf8();
    return std::string(bytes.begin(), bytes.end());
}

sf::String screenText(const std::string& utf8) { return sf::String::fromUtf8(utf8.begin(), utf8.end()); }

std::string fontPath(const assets::assetFile& font) {
    if (!g_language) return font.path;
    const std::string named = contextual(kFontContext, font.name);
    if (named == font.name || !isPlainFontName(named)) return font.path;
    std::error_code ignored;
    const std::string path = std::string(font.folder) + "/" + named;
    return std::filesystem::is_regular_file(path, ignored) ? path : font.path;
}

}  // namespace korvane
