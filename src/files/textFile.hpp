#pragma once
// The pieces every one of the game's own text files is read with: a bounded read of the whole
// file, its lines one by one, a line's fields, whole numbers and the version a first line names.
// Each piece looks at every byte at most once, so reading a file is linear in its size, and the
// size read is bounded by the caller.

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// At most `largest` + 1 bytes of `stream`, read in pieces: a text longer than `largest` tells
// that the file is larger than any the caller reads.
std::string readAtMost(std::istream& stream, std::size_t largest);

// The lines of a text, each ended by a newline, one at a time.
class textLines {
public:
    explicit textLines(std::string_view text) : m_text(text) {}

    // True once every line has been taken.
    bool done() const { return m_start >= m_text.size(); }
    // The next line without its newline; nullopt when the rest of the text has no newline (a
    // file cut short), which is left untaken.
    std::optional<std::string_view> next();
    // How many lines have been taken, so the last one taken is line number().
    std::size_t number() const { return m_number; }

private:
    std::string_view m_text;
    std::size_t m_start = 0;
    std::size_t m_number = 0;
};

// The fields of a line, split at every single space (two spaces make an empty field), at most
// `most` + 1 of them: the rest of a longer line is not looked at.
std::vector<std::string> fieldsOf(std::string_view line, std::size_t most = std::string::npos);

// A whole decimal number of one to `mostDigits` digits (at most 18), no sign, within
// [low, high]; nullopt for anything else.
std::optional<long long> wholeNumber(std::string_view text, long long low, long long high, std::size_t mostDigits = 10);

// The version a file's first line names when it is `name` followed by a whole number ("korvane
// scores " and "1"), checked as wholeNumber checks it; nullopt for another file's first line.
std::optional<long long> versionNamed(std::string_view line, std::string_view name, long long low, long long high,
                                      std::size_t mostDigits);

// Bytes of a file as a diagnostic line quotes them: printable ASCII (space to '~') as it is, any
// other byte (a newline, a terminal's escape, a byte of UTF-8) as "\x" and two hex digits, so
// that a file cannot put a line break or a terminal's controls on the error stream.
std::string printableBytes(std::string_view bytes);

}  // namespace korvane
