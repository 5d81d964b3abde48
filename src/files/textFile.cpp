/*
 * Turns untrusted-length input into checked values: text is read up to a limit, walked line by
 * line, split into fields and parsed as bounded numbers. Malformed numbers and missing newlines
 * come back as nullopt, not exceptions. The line walker hands out views, so the text must outlive
 * them.
 */
#include "files/textFile.hpp"

#include <algorithm>
#include <array>
#include <istream>

namespace korvane {

namespace {

// More digits than this could overflow the value before its bounds are checked.
constexpr std::size_t kMostDigits = 18;

}  // namespace

std::string readAtMost(std::istream& stream, std::size_t largest) {
    std::string text;
    std::array<char, 65536> piece;
    while (text.size() <= largest && stream) {
        const std::size_t wanted = std::min(piece.size(), largest + 1 - text.size());
        stream.read(piece.data(), static_cast<std::streamsize>(wanted));
        // The final short read fails the stream yet still delivers bytes, so gcount decides how
        // many to keep.
        text.append(piece.data(), static_cast<std::size_t>(stream.gcount()));
    }
    return text;
}

std::optional<std::string_view> textLines::next() {
    const std::size_t end = m_text.find('\n', m_start);
    // The position stays put here, so done() remains false and tells a cut-off last line from a
    // finished text.
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = m_text.substr(m_start, end - m_start);
    m_start = end + 1;
    ++m_number;
    return line;
}

std::vector<std::string> fieldsOf(std::string_view line, std::size_t most) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c != ' ') {
            fields.back() += c;
        } else {
            // With most = 2, "a b c d" stops at the third space and gives a, b, c: one field too
            // many tells the caller.
            if (fields.size() > most) break;
            fields.emplace_back();
        }
    }
    return fields;
}

std::optional<long long> wholeNumber(std::string_view text, long long low, long long high, std::size_t mostDigits) {
    if (text.empty() || text.size() > std::min(mostDigits, kMostDigits)) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<long long> versionNamed(std::string_view line, std::string_view name, long long low, long long high,
                                      std::size_t mostDigits) {
    // substr clamps, so a line shorter than the name just compares unequal.
    if (line.substr(0, name.size()) != name) return std::nullopt;
    return wholeNumber(line.substr(name.size()), low, high, mostDigits);
}

std::string printableBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(bytes.size());
    for (const char c : bytes) {
        // A plain char may be negative, which would break the range test and the digit lookup.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= ' ' && byte <= '~') {
            shown += c;
        } else {
            shown += "\\x";
            shown += kDigits[byte >> 4];
            shown += kDigits[byte & 0xF];
        }
    }
    return shown;
}

}  // namespace korvane
