#include "records/runCard.hpp"

#include "records/recording.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace korvane;

std::vector<std::filesystem::path> goldenRunPaths() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/replays"))
        if (entry.path().extension() == ".rec") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string cardTestText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string goldenCardRun() {
    return cardTestText(std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/replays/win.rec");
}

// Every golden run goes through its card and comes back byte for byte, from the card line alone
// and from a text that holds it among other words; the card is one line of base64 behind its
// prefix.
TEST(runCard, everyGoldenRunComesBackFromItsCardByteForByte) {
    const std::vector<std::filesystem::path> paths = goldenRunPaths();
    ASSERT_GE(paths.size(), 3u);
    for (const std::filesystem::path& path : paths) {
        const std::string recording = cardTestText(path);
        const std::string card = makeRunCard(recording);
        ASSERT_EQ(card.rfind("korvane-run-1:", 0), 0u) << path;
        EXPECT_EQ(card.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=", 14),
                  std::string::npos)
            << path;
        EXPECT_LT(card.size(), recording.size()) << path;

        const cardReading alone = readRunCard(card, "1.0");
        ASSERT_TRUE(alone.recording) << path << ": " << alone.problem;
        EXPECT_EQ(*alone.recording, recording) << path;
        const cardReading quoted = readRunCard("Beat this one:\r\n" + card + "\r\n-- Ada\n", "1.0");
        ASSERT_TRUE(quoted.recording) << path << ": " << quoted.problem;
        EXPECT_EQ(*quoted.recording, recording) << path;
    }
}

// A card cut anywhere, or with one letter changed anywhere, is refused with the line that says
// so, never read as another run.
TEST(runCard, aCutOrChangedCardIsRefused) {
    const std::string card = makeRunCard(goldenCardRun());
    const std::size_t body = 14;  // after "korvane-run-1:"
    struct damage {
        const char* what;
        std::string text;
        const char* problem;
    };
    const auto changedAt = [&](std::size_t at) {
        std::string changed = card;
        changed[at] = changed[at] == 'Q' ? 'R' : 'Q';
        return changed;
    };
    const std::vector<damage> cases = {
        {"the last letter lost", card.substr(0, card.size() - 1), "the card is cut short"},
        {"cut in the middle, whole groups", card.substr(0, body + (card.size() - body) / 2 / 4 * 4),
         "the card is cut short"},
        {"only the prefix", card.substr(0, body), "the card is cut short"},
        {"cut inside the sizes", card.substr(0, body + 8), "the card is cut short"},
        {"a letter of the sizes changed", changedAt(body + 1), nullptr},
        {"a letter of the recording changed", changedAt(card.size() / 2), "the card is damaged"},
        {"a letter of the CRC changed", changedAt(card.size() - 3), "the card is damaged"},
        {"a group too many", card.substr(0, card.size() - 4) + "AAAA" + card.substr(card.size() - 4),
         "the card is damaged"},
    };
    for (const damage& c : cases) {
        const cardReading reading = readRunCard(c.text, "1.0");
        EXPECT_FALSE(reading.recording) << c.what;
        if (c.problem)
            EXPECT_EQ(reading.problem.english(), c.problem) << c.what;
        else
            EXPECT_FALSE(reading.problem.empty()) << c.what;
    }
}

// A card of another kind, a run of another version of the game, a card larger than any run's, a
// card that would inflate past any recording, and a text without a card are each refused with
// their own line.
TEST(runCard, otherVersionsOversizedCardsAndNoCardAreRefusedWithTheirLine) {
    std::string newer = goldenCardRun();
    newer.replace(newer.find("version 1.0"), 11, "version 1.1");
    const std::string card = makeRunCard(goldenCardRun());
    // A card made of a run larger than the recording reader takes: its size is refused before a
    // byte is inflated.
    std::string huge = "korvane replay 2\nversion 1.0\n";
    huge.resize(kLargestRecording + 1, 'f');
    struct refusal {
        const char* what;
        std::string text;
        std::string problem;
    };
    const std::vector<refusal> cases = {
        {"another version", makeRunCard(newer), "made with Korvane 1.1; this is 1.0"},
        {"another kind of card", "korvane-run-2:" + card.substr(14),
         "a card of another kind (korvane-run-2); this Korvane reads korvane-run-1"},
        {"a card too long", "korvane-run-1:" + std::string(kLargestCard + 4, 'A'), "the card is too large for a run"},
        {"a text too long", std::string(kLargestCardFile + 1, ' '), "the card is too large for a run"},
        {"a run too large", makeRunCard(huge), "the card is too large for a run"},
        {"no card", "korvane replay 2\nversion 1.0\n", "no run card in it"},
        {"not a recording", makeRunCard("Hello, world\n"), "the card holds no run"},
    };
    for (const refusal& c : cases) {
        const cardReading reading = readRunCard(c.text, "1.0");
        EXPECT_FALSE(reading.recording) << c.what;
        EXPECT_EQ(reading.problem.english(), c.problem) << c.what;
    }
}

}  // namespace
