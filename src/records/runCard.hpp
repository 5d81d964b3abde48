#pragma once
// A run card: a recording made small and safe to paste anywhere text goes (a chat, a mail, the
// clipboard), as one line:
//
//   korvane-run-1:AAAVtwAA...==
//
// After the prefix, which names the card's own format, comes base64 of: the size of the
// compressed recording and the size of the recording itself (four bytes each, high byte first),
// the recording compressed with zlib, and a CRC-32 of everything before it. The sizes let a
// reader refuse a card that is cut short, or that would grow past any recording, before it
// inflates a byte of it; the CRC tells a changed card from the one that was made.

#include "language/phrase.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The card format written and read, and the words its line starts with.
inline constexpr int kCardFormat = 1;
inline constexpr std::string_view kCardWords = "korvane-run-";
// The longest card line read: a card holds a recording no larger than the recording reader
// takes (kLargestRecording), which compresses well under this.
inline constexpr std::size_t kLargestCard = 8 * 1024 * 1024;
// A card file or a text holding a card is read up to this much.
inline constexpr std::size_t kLargestCardFile = kLargestCard + 64 * 1024;
// The file name a card file ends in.
inline constexpr std::string_view kCardExtension = ".korvane-run";

// The card line (without a newline) of a recording's text.
std::string makeRunCard(const std::string& recording);

// A card read back: the recording's text, byte for byte the one the card was made of, or why
// there is none, in the game's words ("the card is damaged").
struct cardReading {
    std::optional<std::string> recording;
    phrase problem;
};

// Finds the card in `text` (the card line alone, or a text holding it) and reads it, in work
// linear in the text's length and the recording's; refuses a text without a card, a card of
// another format, one larger than kLargestCard, one cut short or changed, and the recording of
// another version of the game than `version` ("made with Korvane 1.1; this is 1.0").
cardReading readRunCard(std::string_view text, const std::string& version);

// The same for a card file, or a text file holding the card line: at most kLargestCardFile bytes
// are read.
cardReading loadRunCard(const std::filesystem::path& path, const std::string& version);

}  // namespace korvane
