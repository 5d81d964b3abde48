#include "level/captions.hpp"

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
        return pressCaption(moveKeyWords(keys, ""), "to move...");
    if (row == 0 && line == 2 && !hasUsualKeys(keys, {boundAction::fire}))
        return pressCaption(keyWords(keys, boundAction::fire, ""), "to fire...");
    return kIntroCaptions[static_cast<std::size_t>(row)][static_cast<std::size_t>(line)];
}

// Letters without the spaces that end them.
std::size_t lettersOf(const std::string& piece) {
    const std::size_t last = piece.find_last_not_of(' ');
    return last == std::string::npos ? 0 : last + 1;
}

}  // namespace

std::string pressCaption(const std::string& keys, const std::string& deed) {
    // Each key's name with the ", " or " or " after it: a line breaks between names, never in one.
    std::vector<std::string> pieces;
    for (std::size_t from = 0; from < keys.size();) {
        const std::size_t comma = keys.find(", ", from);
        const std::size_t orWord = keys.find(" or ", from);
        const std::size_t at = std::min(comma, orWord);
        const std::size_t next = at == std::string::npos ? keys.size() : at + (at == comma ? 2 : 4);
        pieces.push_back(keys.substr(from, next - from));
        from = next;
    }
    const std::string press = "Press ";
    std::string text;
    std::string line = press;
    for (const std::string& piece : pieces) {
        if (line.size() > press.size() && line.size() + lettersOf(piece) > kCaptionLineLetters) {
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
    if (t < 2.f) return captionLook{lines[0], 32, 4.f, false};
    if (2.f < t && t < 4.f) return captionLook{adviceLine(row, 1, keys), 32, 4.f, true};
    if (4.f < t && t < 6.f) return captionLook{adviceLine(row, 2, keys), 32, 4.f, true};
    if (6.f < t && t < 8.f) return captionLook{"Ready...", 64, -8.f, true};
    if (8.f < t && t < kIntroLength.asSeconds()) return captionLook{"Go!!!", 64, -4.f, true};
    return std::nullopt;
}

}  // namespace korvane
