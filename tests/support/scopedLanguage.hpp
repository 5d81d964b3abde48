#pragma once
// A test that shows the game in another language, and English again when it ends.

#include "language/translation.hpp"

#include <map>
#include <optional>
#include <string>

namespace korvane::testing {

// The environment of a test: the variables it names, no others.
inline variableReader fakeEnvironment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

// The build's catalogs, whatever folder the test runs in.
inline std::string buildCatalogs() { return std::string(KORVANE_GAME_DIR) + "/locale"; }

class scopedLanguage {
public:
    // The game in `language` (a catalog of the build's, "qps" the pseudo-language) until the end
    // of the scope.
    explicit scopedLanguage(const std::string& language) {
        m_chosen = startTranslations(buildCatalogs(), fakeEnvironment({{"LANGUAGE", language}, {"LANG", "C.UTF-8"}}));
    }
    ~scopedLanguage() { startTranslations(buildCatalogs(), fakeEnvironment({})); }
    scopedLanguage(const scopedLanguage&) = delete;
    scopedLanguage& operator=(const scopedLanguage&) = delete;

    // Whether the build had the catalog.
    bool on() const { return m_chosen.has_value(); }

private:
    std::optional<std::string> m_chosen;
};

}  // namespace korvane::testing
