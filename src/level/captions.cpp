/*
 * Picks the caption for a moment by testing consecutive two-second windows.
 */
#include "level/captions.hpp"

namespace korvane {

std::optional<captionLook> captionAt(int row, float seconds) {
    // Checked before the cast, which would turn a negative row into a huge index.
    if (row < 0 || row >= static_cast<int>(kIntroCaptions.size())) return std::nullopt;
    const auto& lines = kIntroCaptions[static_cast<std::size_t>(row)];
    const float t = seconds;
    if (t < 2.f) return captionLook{lines[0], 32, 4.f, false};
    // Both ends are excluded: 3 gives the second line, exactly 4 gives nothing.
    if (2.f < t && t < 4.f) return captionLook{lines[1], 32, 4.f, true};
    if (4.f < t && t < 6.f) return captionLook{lines[2], 32, 4.f, true};
    if (6.f < t && t < 8.f) return captionLook{"Ready...", 64, -8.f, true};
    if (8.f < t && t < kIntroLength.asSeconds()) return captionLook{"Go!!!", 64, -4.f, true};
    return std::nullopt;
}

}  // namespace korvane
