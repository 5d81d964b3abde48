#pragma once
// A text the game says both on a stream and on screen, kept once: its English pattern and the
// values of its "{1}", "{2}"... A stream says it in English, exactly as written, whatever the
// language (tests and scripts read those lines); the screen shows it through the catalog, each
// value in its turn. A value is data, the same in every language (a path, a name, a number as a
// file writes it, bytes quoted from a file), or a phrase of its own ("the boss" in "the run ends
// at the boss, not wave 3").

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

class phrase {
public:
    // Nothing said.
    phrase() = default;
    // Data, said alike in every language; not explicit, so a value goes into a phrase's list as
    // it is. (A pattern is a `const char*`, which the explicit constructor below takes.)
    phrase(std::string data) : m_data(std::move(data)) {}
    // The English `pattern`, marked N_() where it is written so that the catalogs have it.
    explicit phrase(const char* pattern, std::vector<phrase> values = {})
        : m_pattern(pattern), m_values(std::move(values)) {}

    // The text as the streams say it: the game's English.
    std::string english() const;
    // The text in the player's language, as UTF-8.
    std::string shown() const;
    bool empty() const { return m_pattern == nullptr && m_data.empty(); }

private:
    friend phrase countedPhrase(const char* singular, const char* plural, unsigned long count,
                                std::vector<phrase> values);

    const char* m_pattern = nullptr;  // none for data
    const char* m_plural = nullptr;   // the pattern's form for another count than one
    unsigned long m_count = 0;
    std::string m_data;
    std::vector<phrase> m_values;
};

// A phrase whose form follows `count`, as trn's text does: English says `singular` for one and
// `plural` for any other count. The template takes both from here.
phrase countedPhrase(const char* singular, const char* plural, unsigned long count, std::vector<phrase> values);

// A phrase on a stream is its English.
std::ostream& operator<<(std::ostream& stream, const phrase& said);

}  // namespace korvane
