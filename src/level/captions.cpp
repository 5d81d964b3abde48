#include "level/captions.hpp"
#include "language/translation.hpp"

#include "input/keyWords.hpp"

#include <algorithm>
#include <vector>

namespace korvane {

namespace {

// The advice's lines run to about thirty letters.
constexpr std::size_t kCaptionLineLetters = 30;

// The first wave's advice line `line` (1 or 2): the table's while the keys it names are the
// default ones, else naming the keys in force.
std::string adviceLine(int row, int line, const controlBindings& keys) {
    if (row == 0 && line == 1 && !hasUsualKeys(keys, kMoveActions))
        // TRANSLATORS: the end of "Press W, S, A, D \nto move...", on a line of its own.
        return pressCaption(moveKeyWords(keys, ""), trUtf8("to move..."));
    if (row == 0 && line == 2 && !hasUsualKeys(keys, {boundAction::fire}))
        // TRANSLATORS: the end of "Press Space or LControl \nto fire...", on a line of its own.
        return pressCaption(keyWords(keys, boundAction::fire, ""), trUtf8("to fire..."));
    return trUtf8(kIntroCaptions[static_cast<std::size_t>(row)][static_cast<std::size_t>(line)]);
}

// Letters (not bytes: a translation's letters may take two) in UTF-8 text.
std::size_t letterCount(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Letters without the spaces that end them.
std::size_t lettersOf(const std::string& piece) {
    const std::size_t last = piece.find_last_not_of(' ');
    return last == std::string::npos ? 0 : letterCount(piece.substr(0, last + 1));
}

}  // namespace

std::string pressCaption(const std::string& keys, const std::string& deed) {
    // Each key's name with the ", " or " or " after it: a line breaks between names, never in one.
    const std::string listComma = listSeparator(false), listOr = listSeparator(true);
    std::vector<std::string> pieces;
    for (std::size_t from = 0; from < keys.size();) {
        const std::size_t comma = keys.find(listComma, from);
        const std::size_t orWord = keys.find(listOr, from);
        const std::size_t at = std::min(comma, orWord);
        const std::size_t next =
            at == std::string::npos ? keys.size() : at + (at == comma ? listComma.size() : listOr.size());
        pieces.push_back(keys.substr(from, next - from));
        from = next;
    }
    // TRANSLATORS: the start of "Press W, S, A, D \nto move...", before the keys' names.
    const std::string press = trUtf8("Press ");
    std::string text;
    std::string line = press;
    for (const std::string& piece : pieces) {
        if (line.size() > press.size() && letterCount(line) + lettersOf(piece) > kCaptionLineLetters) {
            text += line + "\n";
            line.clear();
        }
        line += piece;
    }
    // What the keys do stands on the last line, after the space that ends the one before it.
    return text + line + " \n" + deed;
}

std::optional<captionLook> captionAt(int row, float seconds, const controlBindings& keys) {
    if (row < 0 || row >= static_cast<int>(kIntroCaptions.size())) return std::nullopt;
    const auto& lines = kIntroCaptions[static_cast<std::size_t>(row)];
    const float t = seconds;
    if (t < 2.f) return captionLook{trUtf8(lines[0]), 32, 4.f, false};
    if (2.f < t && t < 4.f) return captionLook{adviceLine(row, 1, keys), 32, 4.f, true};
    if (4.f < t && t < 6.f) return captionLook{adviceLine(row, 2, keys), 32, 4.f, true};
    if (6.f < t && t < 8.f) return captionLook{trUtf8("Ready..."), 64, -8.f, true};
    if (8.f < t && t < kIntroLength.asSeconds()) return captionLook{trUtf8("Go!!!"), 64, -4.f, true};
    return std::nullopt;
}

}  // namespace korvane
