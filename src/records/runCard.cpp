/*
 * Turns a recording into one line of text and back. makeRunCard compresses it, puts the two sizes
 * in front and a checksum behind, and writes the whole as base64 after the prefix. readRunCard
 * undoes this in the opposite order, and each step relies on the one before: the letters are
 * counted before decoding, the sizes are bounded before they are used, and the checksum is
 * compared before inflating. Only then does it look at the version the recording names.
 * loadRunCard puts a file in front of the same path.
 */
#include "records/runCard.hpp"

#include "files/textFile.hpp"
#include "language/translation.hpp"
#include "records/recording.hpp"

#include <zlib.h>
#include <boost/archive/iterators/base64_from_binary.hpp>
#include <boost/archive/iterators/binary_from_base64.hpp>
#include <boost/archive/iterators/transform_width.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace korvane {

namespace {

using toBase64 = boost::archive::iterators::base64_from_binary<
    boost::archive::iterators::transform_width<std::string::const_iterator, 6, 8>>;
using fromBase64 = boost::archive::iterators::transform_width<
    boost::archive::iterators::binary_from_base64<std::string::const_iterator>, 8, 6>;

// The two sizes before the compressed recording, and the CRC after it.
constexpr std::size_t kSizesLength = 8;
constexpr std::size_t kCrcLength = 4;
// Inflated a piece at a time, so a card never holds more than one piece beyond its recording.
constexpr std::size_t kInflatePiece = 64 * 1024;

constexpr const char* kDamaged = N_("the card is damaged");
constexpr const char* kCut = N_("the card is cut short");
constexpr const char* kTooLarge = N_("the card is too large for a run");
constexpr const char* kNoCard = N_("no run card in it");

// Used for writing only; readRunCard takes the format number apart itself, so that it can name
// another format in its refusal.
std::string cardPrefix() { return std::string(kCardWords) + std::to_string(kCardFormat) + ":"; }

bool isBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// High byte first whatever the machine's own order: 300 becomes the bytes 0, 0, 1, 44.
void putSize(std::string& bytes, std::uint32_t size) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((size >> shift) & 0xFF);
}

// The caller must make sure that four bytes exist from `at` on. The cast stops a byte above 127
// from being sign-extended over the higher ones.
std::uint32_t sizeAt(const std::string& bytes, std::size_t at) {
    std::uint32_t size = 0;
    for (std::size_t i = 0; i < 4; ++i) size = size << 8 | static_cast<unsigned char>(bytes[at + i]);
    return size;
}

// The inner call with Z_NULL returns zlib's starting value for a CRC.
std::uint32_t crcOf(const std::string& bytes, std::size_t length) {
    return static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(length)));
}

// The bytes a card's letters stand for: their count a multiple of four, '=' only as the last
// one or two (the caller has checked).
std::string decoded(const std::string& letters) {
    // For "QUI=" the last other letter is at index 2, so padding is 4 - 2 - 1 = 1. 'A' stands for
    // six zero bits, so "QUIA" decodes to three bytes, and dropping one leaves "AB".
    const std::size_t padding = letters.size() - letters.find_last_not_of('=') - 1;
    std::string whole = letters;
    std::fill(whole.end() - static_cast<std::ptrdiff_t>(padding), whole.end(), 'A');
    std::string bytes(fromBase64(whole.cbegin()), fromBase64(whole.cend()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

// The recording `compressed` inflates to, when it is exactly `size` bytes long.
std::optional<std::string> inflated(const char* compressed, std::size_t length, std::size_t size) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    // The cast is there because next_in is not a pointer to const by default; inflate only reads
    // through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed));
    stream.avail_in = static_cast<uInt>(length);
    std::string text;
    int status = Z_OK;
    // One byte more than the size declared may come out, which tells a lie about it.
    while (status == Z_OK && text.size() <= size) {
        // The loop condition keeps text.size() at or below size, so this is at least 1 and cannot
        // wrap. For a size of 100000 the pieces are 65536 and then at most 34465, which includes
        // the one extra byte.
        const std::size_t piece = std::min(kInflatePiece, size + 1 - text.size());
        const std::size_t before = text.size();
        text.resize(before + piece);
        // Taken anew on each round, after the resize, which may have moved the string's memory.
        stream.next_out = reinterpret_cast<Bytef*>(&text[before]);
        stream.avail_out = static_cast<uInt>(piece);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts the piece back to the bytes that really came out; the loop condition and the final
        // size test count on this.
        text.resize(before + piece - stream.avail_out);
        // With the input used up and room left over, another call could bring nothing more, so a
        // stream without its end stops here.
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_out != 0 && stream.avail_in == 0)) break;
    }
    // All three are needed: the stream reached its own end, no input is left behind it, and the
    // length is the one declared.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0 && text.size() == size;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return text;
}

// The version a recording's second line names, or nullopt when the text is no recording.
std::optional<std::string> recordedVersion(const std::string& recording) {
    textLines lines(recording);
    const std::optional<std::string_view> first = lines.next();
    const std::optional<std::string_view> second = lines.next();
    constexpr std::string_view kFirstWords = "korvane replay ";
    constexpr std::string_view kVersionWords = "version ";
    // A version is short and printable (as the recording reader takes it), so it can be said.
    constexpr std::size_t kLongestVersion = 80;
    // A line shorter than the words gives a shorter substr, which compares unequal, so no length
    // test is needed first.
    if (!first || !second || first->substr(0, kFirstWords.size()) != kFirstWords ||
        second->substr(0, kVersionWords.size()) != kVersionWords)
        return std::nullopt;
    const std::string_view named = second->substr(kVersionWords.size());
    if (named.empty() || named.size() > kLongestVersion ||
        !std::all_of(named.begin(), named.end(), [](char c) { return c >= ' ' && c <= '~'; }))
        return std::nullopt;
    // Copied, because `named` is only a view of the line.
    return std::string(named);
}

}  // namespace

std::string makeRunCard(const std::string& recording) {
    // compressBound is the most room the compressed data can take. compress2 takes `length` as the
    // room available and sets it to the bytes used, so the string is cut to it afterwards.
    uLongf length = compressBound(static_cast<uLong>(recording.size()));
    std::string compressed(length, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &length, reinterpret_cast<const Bytef*>(recording.data()),
              static_cast<uLong>(recording.size()), Z_BEST_COMPRESSION);
    compressed.resize(length);

    std::string bytes;
    putSize(bytes, static_cast<std::uint32_t>(compressed.size()));
    putSize(bytes, static_cast<std::uint32_t>(recording.size()));
    bytes += compressed;
    // The checksum is worked out before putSize appends it, so it covers both sizes and the
    // compressed data but not itself.
    putSize(bytes, crcOf(bytes, bytes.size()));

    std::string card = cardPrefix();
    card.append(toBase64(bytes.cbegin()), toBase64(bytes.cend()));
    // Fills the last group of four: 10 bytes give 14 letters and two '=', 11 bytes give 15 and
    // one, 12 bytes give 16 and none.
    card.append((3 - bytes.size() % 3) % 3, '=');
    return card;
}

cardReading readRunCard(std::string_view text, const std::string& version) {
    const auto refuse = [](const char* why, std::vector<phrase> values = {}) {
        return cardReading{std::nullopt, phrase(why, std::move(values))};
    };
    if (text.size() > kLargestCardFile) return refuse(kTooLarge);
    // Text before the card is skipped, but only the first place where the words occur is tried.
    const std::size_t start = text.find(kCardWords);
    if (start == std::string_view::npos) return refuse(kNoCard);

    // "korvane-run-1:": the card's format, then its letters up to the first that is not one.
    std::size_t at = start + kCardWords.size();
    std::size_t digits = 0;
    while (at + digits < text.size() && digits < 6 && text[at + digits] >= '0' && text[at + digits] <= '9') ++digits;
    const std::string format(text.substr(at, digits));
    at += digits;
    // At most six digits were taken, so after a longer number the next character is a digit and
    // not ':', which ends here too.
    if (format.empty() || at >= text.size() || text[at] != ':') return refuse(kNoCard);
    if (format != std::to_string(kCardFormat))
        return refuse(N_("a card of another kind ({1}); this Korvane reads {2}"),
                      {std::string(kCardWords) + format, std::string(kCardWords) + std::to_string(kCardFormat)});
    ++at;
    std::size_t end = at;
    while (end < text.size() && isBase64Letter(text[end])) ++end;
    std::size_t padding = 0;
    // Stops after two '=', the most that base64 can need; whatever follows the card is ignored.
    while (end < text.size() && text[end] == '=' && padding < 2) {
        ++end;
        ++padding;
    }
    const std::string letters(text.substr(at, end - at));
    if (letters.size() > kLargestCard) return refuse(kTooLarge);
    // Catches a cut inside a group of four. A cut between groups passes here and is found when the
    // bytes are compared with the sizes.
    if (letters.size() % 4 != 0 || letters.size() < 4) return refuse(kCut);

    const std::string bytes = decoded(letters);
    // Both sizes must be there before sizeAt reads them.
    if (bytes.size() < kSizesLength) return refuse(kCut);
    const std::size_t compressedLength = sizeAt(bytes, 0);
    const std::size_t size = sizeAt(bytes, 4);
    // Bounds both numbers before they are added or used to inflate, as they come straight from the
    // card.
    if (size > kLargestRecording || compressedLength > kLargestCard) return refuse(kTooLarge);
    // A compressed length of 100 calls for 8 + 100 + 4 = 112 bytes; fewer means a cut card, more a
    // damaged one.
    if (bytes.size() < kSizesLength + compressedLength + kCrcLength) return refuse(kCut);
    if (bytes.size() > kSizesLength + compressedLength + kCrcLength) return refuse(kDamaged);
    if (sizeAt(bytes, kSizesLength + compressedLength) != crcOf(bytes, kSizesLength + compressedLength))
        return refuse(kDamaged);

    std::optional<std::string> recording = inflated(bytes.data() + kSizesLength, compressedLength, size);
    if (!recording) return refuse(kDamaged);
    const std::optional<std::string> made = recordedVersion(*recording);
    if (!made) return refuse(N_("the card holds no run"));
    // Compared as plain text, so any difference in the version string refuses the card.
    if (*made != version) return refuse(N_("made with Korvane {1}; this is {2}"), {*made, version});
    return {std::move(recording), phrase()};
}

cardReading loadRunCard(const std::filesystem::path& path, const std::string& version) {
    std::error_code error;
    // With the error code a missing path or a failed query gives false instead of throwing, and
    // both are reported as not a file.
    if (!std::filesystem::is_regular_file(path, error)) return {std::nullopt, phrase(N_("not a file"))};
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, phrase(N_("cannot be opened"))};
    const std::string text = readAtMost(file, kLargestCardFile);
    return readRunCard(text, version);
}

}  // namespace korvane
