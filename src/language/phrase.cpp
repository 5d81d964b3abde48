/*
 * Renders a phrase as a tree: a node without a pattern returns its data, any other renders its
 * values first and then fills its pattern with them.
 */
#include "language/phrase.hpp"

#include "language/translation.hpp"

#include <ostream>

namespace korvane {

std::string phrase::english() const {
    if (!m_pattern) return m_data;
    std::vector<std::string> values;
    values.reserve(m_values.size());
    for (const phrase& value : m_values) values.push_back(value.english());
    // A count of 0 takes the plural too.
    return fillUtf8(m_plural && m_count != 1 ? m_plural : m_pattern, values);
}

std::string phrase::shown() const {
    if (!m_pattern) return m_data;
    std::vector<std::string> values;
    values.reserve(m_values.size());
    for (const phrase& value : m_values) values.push_back(value.shown());
    return fillUtf8(m_plural ? trnUtf8(m_pattern, m_plural, m_count) : trUtf8(m_pattern), values);
}

// `count` only picks the form; a number to be displayed must also be among `values`. Both patterns
// are kept as pointers and must outlive the phrase.
phrase countedPhrase(const char* singular, const char* plural, unsigned long count, std::vector<phrase> values) {
    phrase said(singular, std::move(values));
    said.m_plural = plural;
    said.m_count = count;
    return said;
}

std::ostream& operator<<(std::ostream& stream, const phrase& said) { return stream << said.english(); }

}  // namespace korvane
