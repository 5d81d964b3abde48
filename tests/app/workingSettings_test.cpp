// How each screen takes its settings when it is built: the working copy it keeps, the lines it
// prints, and what it does when the file cannot be read.

#include "app/workingSettings.hpp"

#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using korvane::kOptionsPath;
using korvane::opstruct;
using korvane::settingsReader;
using korvane::workingSettings;
using korvane::testing::lines;
using korvane::testing::scopedRunFolder;

const char* const kMenuLine = "Could not load options data from options.xml";
const char* const kLevelLine = "Could not load options.xml";

struct loadingCase {
    const char* name;
    settingsReader screen;
    std::optional<std::string> file;  // what data/options.xml holds; none: no file
    workingSettings working;
    std::vector<std::string> printed;
    std::vector<std::string> reported;
};

class SettingsLoading : public ::testing::TestWithParam<loadingCase> {};

TEST_P(SettingsLoading, KeepsPrintsAndFallsBackAsTheScreenDoes) {
    const loadingCase& c = GetParam();
    scopedRunFolder folder;
    if (c.file) folder.write(kOptionsPath, *c.file);
    opstruct record;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const workingSettings working = korvane::loadWorkingSettings(c.screen, record, kOptionsPath);
    const std::vector<std::string> printed = lines(::testing::internal::GetCapturedStdout());
    const std::vector<std::string> reported = lines(::testing::internal::GetCapturedStderr());

    EXPECT_EQ(working.musicVolume, c.working.musicVolume);
    EXPECT_EQ(working.effectsVolume, c.working.effectsVolume);
    EXPECT_EQ(working.difficulty, c.working.difficulty);
    EXPECT_EQ(printed, c.printed);
    EXPECT_EQ(reported, c.reported);
}

// A hand-edited file: a negative volume and volumes off the options screen's steps, so that the
// working copies show how each screen converts them.
const std::string kOdd =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<!DOCTYPE boost_serialization>\n"
    "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
    "<Options class_id=\"0\" tracking_level=\"0\" version=\"0\">\n"
    "\t<m_volume>-7</m_volume>\n"
    "\t<m_effects>252</m_effects>\n"
    "\t<m_difficulty>2</m_difficulty>\n"
    "</Options>\n"
    "</boost_serialization>\n";
const std::string kDamaged = "<?xml version=\"1.0\"?>\n<not settings";

INSTANTIATE_TEST_SUITE_P(
    Screens, SettingsLoading,
    ::testing::Values(
        // The menu and the info screen print the working copy after the loaded values, and
        // print it on failure too; it is unsigned, so a negative volume shows wrapped round.
        loadingCase{
            "menuLoaded", settingsReader::menu, kOdd, {-7, 252, 2}, {"-7", "252", "2", "4294967289", "252", "2"}, {}},
        loadingCase{"menuMissing", settingsReader::menu, std::nullopt, {15, 15, 1}, {"15", "15", "1"}, {kMenuLine}},
        loadingCase{
            "infoLoaded", settingsReader::info, kOdd, {-7, 252, 2}, {"-7", "252", "2", "4294967289", "252", "2"}, {}},
        loadingCase{"infoMissing", settingsReader::info, std::nullopt, {15, 15, 1}, {"15", "15", "1"}, {kMenuLine}},
        // The options screen works in slider steps of five, rounding towards zero.
        loadingCase{"optionsLoaded", settingsReader::options, kOdd, {-1, 50, 2}, {"-7", "252", "2"}, {}},
        loadingCase{"optionsMissing", settingsReader::options, std::nullopt, {3, 5, 1}, {}, {kMenuLine}},
        loadingCase{"optionsDamaged", settingsReader::options, kDamaged, {3, 5, 1}, {}, {kMenuLine}},
        loadingCase{"victoryLoaded", settingsReader::victory, kOdd, {-7, 252, 2}, {"-7", "252", "2"}, {}},
        loadingCase{"victoryMissing", settingsReader::victory, std::nullopt, {3, 5, 1}, {}, {kMenuLine}},
        loadingCase{"defeatLoaded", settingsReader::defeat, kOdd, {-7, 252, 2}, {"-7", "252", "2"}, {}},
        loadingCase{"defeatMissing", settingsReader::defeat, std::nullopt, {3, 5, 1}, {}, {kMenuLine}},
        // The level prints nothing of the settings and says less when they are missing.
        loadingCase{"levelLoaded", settingsReader::level, kOdd, {-7, 252, 2}, {}, {}},
        loadingCase{"levelMissing", settingsReader::level, std::nullopt, {15, 15, 1}, {}, {kLevelLine}},
        loadingCase{"levelDamaged", settingsReader::level, kDamaged, {15, 15, 1}, {}, {kLevelLine}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
