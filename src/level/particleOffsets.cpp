/*
 * Works out the whole-pixel bounds of the offsets once, at construction.
 */
#include "level/particleOffsets.hpp"

#include <algorithm>

namespace korvane {

namespace {
std::uniform_int_distribution<int> offsetRange(float scale, float helmetWidth) {
    const int low = static_cast<int>(10.f * scale);
    const int high = static_cast<int>(helmetWidth) / 4;
    // The distribution needs low <= high: width 30 at scale 1 gives 7, raised to 10.
    return std::uniform_int_distribution<int>(low, std::max(low, high));
}
}  // namespace

particleOffsets::particleOffsets(float scale, float helmetWidth) : m_range(offsetRange(scale, helmetWidth)) {}

}  // namespace korvane
