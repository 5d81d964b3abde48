/*
 * Loads a screen's settings by finding its row in a constant table and letting that row decide the
 * divisor, the printing, the error line and the fallback. The enum value is the table index, which
 * a compile-time check protects. A load starts from the fallback and replaces it as a whole only
 * when the reader reports success, so values from a partly read record never mix into the working
 * copy.
 */
#include "app/workingSettings.hpp"

#include "base/diagnostics.hpp"

#include <array>
#include <cstddef>

namespace korvane {

namespace {

constexpr const char* kCouldNotLoad = "Could not load options data from options.xml";

// The victory and defeat fallbacks are the options screen's slider steps, used as volumes as
// they stand; the level plays quietly at "Easy as Pie" when the file cannot be read.
constexpr std::array<settingsLoading, 6> kLoading{{
    {settingsReader::menu, 1, true, true, kCouldNotLoad, {15, 15, 1}},
    {settingsReader::info, 1, true, true, kCouldNotLoad, {15, 15, 1}},
    {settingsReader::options, 5, true, false, kCouldNotLoad, {3, 5, 1}},
    {settingsReader::victory, 1, true, false, kCouldNotLoad, {3, 5, 1}},
    {settingsReader::defeat, 1, true, false, kCouldNotLoad, {3, 5, 1}},
    {settingsReader::level, 1, false, false, "Could not load options.xml", {15, 15, 1}},
}};

// settingsLoadingFor indexes by enum value without looking at the row's screen field, so a
// reordered table must not compile.
constexpr bool rowsFollowTheScreens() {
    for (std::size_t i = 0; i < kLoading.size(); ++i)
        if (static_cast<std::size_t>(kLoading[i].screen) != i) return false;
    return true;
}
static_assert(rowsFollowTheScreens(), "one row per screen, in the order of settingsReader");

void printValue(int value) { reportInfo(std::to_string(value)); }
// A negative value wraps: with a 32-bit int, -1 prints as 4294967295.
void printUnsigned(int value) { reportInfo(std::to_string(static_cast<unsigned>(value))); }

}  // namespace

const settingsLoading& settingsLoadingFor(settingsReader screen) { return kLoading[static_cast<std::size_t>(screen)]; }

workingSettings loadWorkingSettings(settingsReader screen, opstruct& record, const std::string& path) {
    const settingsLoading& row = settingsLoadingFor(screen);
    workingSettings working = row.fallback;
    if (opstruct::loadOptions(record, path.c_str())) {
        if (row.printsLoaded) {
            printValue(record.m_volume);
            printValue(record.m_effects);
            printValue(record.m_difficulty);
        }
        // The division truncates: with a divisor of 5, volumes 75 and 78 both give 15.
        working = {record.m_volume / row.volumeDivisor, record.m_effects / row.volumeDivisor, record.m_difficulty};
    } else {
        reportError(row.failure);
    }
    if (row.echoesWorkingCopy) {
        printUnsigned(working.musicVolume);
        printUnsigned(working.effectsVolume);
        printUnsigned(working.difficulty);
    }
    return working;
}

}  // namespace korvane
