/*
 * Narrows environment variables down to a single catalog name. The variables give an ordered list
 * of requests, each request unfolds into candidate names, and the search stops at the first
 * candidate that is English or has a catalog. No state is kept between calls: the environment and
 * the catalogs are reached only through the callables passed in.
 */
#include "language/languageChoice.hpp"

namespace korvane {

namespace {

// The longest name of a language taken from the environment; a longer one names none of ours.
constexpr std::size_t kLongestName = 64;
// At most this many languages of LANGUAGE's list are looked at.
constexpr std::size_t kMostLanguages = 16;

std::optional<std::string> setAndNotEmpty(const variableReader& environment, const char* name) {
    std::optional<std::string> value = environment(name);
    // An empty variable counts as unset, so an empty LC_ALL lets LC_MESSAGES decide.
    if (value && value->empty()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> requestedLanguages(const variableReader& environment) {
    std::optional<std::string> locale = setAndNotEmpty(environment, "LC_ALL");
    if (!locale) locale = setAndNotEmpty(environment, "LC_MESSAGES");
    if (!locale) locale = setAndNotEmpty(environment, "LANG");
    // The match is exact: "C.UTF-8" gets past it, and LANGUAGE still counts under that locale.
    if (!locale || *locale == "C" || *locale == "POSIX") return {};
    const std::optional<std::string> list = setAndNotEmpty(environment, "LANGUAGE");
    if (!list) return {*locale};
    std::vector<std::string> languages;
    std::size_t start = 0;
    // Empty entries are skipped and do not use up the limit: "de::fr" gives "de" and "fr".
    while (start <= list->size() && languages.size() < kMostLanguages) {
        std::size_t end = list->find(':', start);
        if (end == std::string::npos) end = list->size();
        if (end > start) languages.push_back(list->substr(start, end - start));
        start = end + 1;
    }
    return languages;
}

std::vector<std::string> catalogNamesFor(std::string_view requested) {
    if (requested.empty() || requested.size() > kLongestName) return {};
    // language[_territory][.codeset][@modifier]
    const std::size_t at = requested.find('@');
    // The modifier keeps its "@", so it can be appended to a base as it stands.
    const std::string_view modifier = at == std::string_view::npos ? std::string_view{} : requested.substr(at);
    const std::string_view beforeModifier = requested.substr(0, at);
    const std::string_view withoutCodeset = beforeModifier.substr(0, beforeModifier.find('.'));
    const std::size_t underscore = withoutCodeset.find('_');
    const std::string_view language = withoutCodeset.substr(0, underscore);
    // A name that could reach outside the catalogs' folder names none of them.
    for (const char c : requested) {
        if (c == '/' || c == '\\') return {};
    }
    // A request such as "_DE" or ".UTF-8" has no language part and gives no names.
    if (language.empty() || language == "." || language == "..") return {};
    std::vector<std::string> names;
    const auto add = [&](std::string_view base, std::string_view suffix) {
        std::string name(base);
        name += suffix;
        names.push_back(std::move(name));
    };
    if (underscore != std::string_view::npos) {
        if (!modifier.empty()) add(withoutCodeset, modifier);
        add(withoutCodeset, "");
    }
    if (!modifier.empty()) add(language, modifier);
    add(language, "");
    return names;
}

std::optional<std::string> chooseLanguage(const std::vector<std::string>& requested,
                                          const std::function<bool(const std::string&)>& hasCatalog) {
    for (const std::string& asked : requested) {
        for (const std::string& name : catalogNamesFor(asked)) {
            // English is tested before the catalogs are asked. With "fr:en:de" and only a German
            // catalog, "fr" finds nothing, "en" ends the search, and "de" is never reached.
            if (name == "en" || name.rfind("en_", 0) == 0 || name.rfind("en@", 0) == 0) return std::nullopt;
            if (hasCatalog(name)) return name;
        }
    }
    return std::nullopt;
}

}  // namespace korvane
