#include "files/textFile.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

namespace {

using namespace korvane;

// A stream is read no further than one byte past the largest text asked for, across the pieces
// the reader takes; a shorter stream comes back whole.
TEST(textFile, aStreamIsReadWholeOrToOneBytePastTheLargest) {
    const std::string big(200000, 'x');
    std::istringstream longer(big);
    EXPECT_EQ(readAtMost(longer, 70000).size(), 70001u);
    std::istringstream exact(big);
    EXPECT_EQ(readAtMost(exact, big.size()), big);
    std::istringstream empty("");
    EXPECT_EQ(readAtMost(empty, 10), "");
}

// Lines come one at a time with their numbers; an empty line is a line, and a last line with no
// newline is refused and left untaken.
TEST(textFile, linesEndAtNewlinesAndAnUnendedLastLineIsRefused) {
    textLines lines("one\n\nthree\ncut");
    EXPECT_EQ(lines.next(), "one");
    EXPECT_EQ(lines.next(), "");
    EXPECT_EQ(lines.next(), "three");
    EXPECT_EQ(lines.number(), 3u);
    EXPECT_FALSE(lines.done());
    EXPECT_FALSE(lines.next());
    EXPECT_EQ(lines.number(), 3u);

    textLines whole("end\n");
    EXPECT_TRUE(whole.next());
    EXPECT_TRUE(whole.done());
    EXPECT_TRUE(textLines("").done());
}

TEST(textFile, fieldsSplitAtEverySpaceUpToTheirLimit) {
    EXPECT_EQ(fieldsOf("f 1 p57"), (std::vector<std::string>{"f", "1", "p57"}));
    EXPECT_EQ(fieldsOf("a  b "), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(fieldsOf(""), (std::vector<std::string>{""}));
    // Past the limit the rest of the line is not split: one field more than the limit tells a
    // line with too many.
    EXPECT_EQ(fieldsOf("1 2 3 4 5", 2), (std::vector<std::string>{"1", "2", "3"}));
}

struct numberCase {
    const char* text;
    long long low, high;
    std::size_t digits;
    std::optional<long long> value;
};

class wholeNumbers : public ::testing::TestWithParam<numberCase> {};

TEST_P(wholeNumbers, readOnlyPlainDigitsWithinTheirBounds) {
    const numberCase& c = GetParam();
    EXPECT_EQ(wholeNumber(c.text, c.low, c.high, c.digits), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    textFile, wholeNumbers,
    ::testing::Values(numberCase{"0", 0, 9, 10, 0}, numberCase{"4294967295", 0, 0xFFFFFFFFLL, 10, 0xFFFFFFFFLL},
                      numberCase{"00640", 640, 16384, 5, 640},            // leading zeros count as digits
                      numberCase{"000640", 640, 16384, 5, std::nullopt},  // one digit too many
                      numberCase{"639", 640, 16384, 5, std::nullopt}, numberCase{"16385", 640, 16384, 5, std::nullopt},
                      numberCase{"", 0, 9, 10, std::nullopt}, numberCase{"-1", -5, 9, 10, std::nullopt},
                      numberCase{"+1", 0, 9, 10, std::nullopt}, numberCase{"1 ", 0, 9, 10, std::nullopt},
                      numberCase{"1x", 0, 9, 10, std::nullopt},
                      // Twenty nines would overflow; no more than eighteen digits are ever read.
                      numberCase{"99999999999999999999", 0, 9, 99, std::nullopt}));

TEST(textFile, aFirstLineNamesItsFormatAndVersion) {
    EXPECT_EQ(versionNamed("korvane scores 1", "korvane scores ", 1, 999999, 9), 1);
    EXPECT_EQ(versionNamed("korvane scores 12", "korvane scores ", 1, 999999, 9), 12);
    EXPECT_EQ(versionNamed("korvane scores x", "korvane scores ", 1, 999999, 9), std::nullopt);
    EXPECT_EQ(versionNamed("korvane scores ", "korvane scores ", 1, 999999, 9), std::nullopt);
    EXPECT_EQ(versionNamed("korvane replay 1", "korvane scores ", 1, 999999, 9), std::nullopt);
    EXPECT_EQ(versionNamed("korvane", "korvane scores ", 1, 999999, 9), std::nullopt);
}

// Printable text is quoted byte for byte, backslashes and all; every other byte comes as \xNN.
TEST(textFile, quotedBytesKeepPrintableTextAndEscapeTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"line 3: bad score ~ \\x41", "line 3: bad score ~ \\x41"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"two\nlines\r", "two\\x0alines\\x0d"},
        {std::string("\0\x7f\x80\xff", 4), "\\x00\\x7f\\x80\\xff"},
        {"caf\xc3\xa9", "caf\\xc3\\xa9"},
        {"", ""},
    };
    for (const auto& [bytes, shown] : cases) EXPECT_EQ(printableBytes(bytes), shown) << shown;
}

}  // namespace
