// The controls file: what it writes, that it reads back the same, damaged files and the game's
// start with none, a good one and a damaged one.

#include "input/controlsFile.hpp"

#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

using namespace korvane;
using korvane::testing::scopedRunFolder;

controlsReading controlsFrom(const std::string& text) {
    std::istringstream stream(text);
    return readControls(stream);
}

TEST(ControlsFile, OnlyWhatDiffersIsWrittenAndReadsBackTheSame) {
    EXPECT_EQ(writeControls(controlSettings{}),
              "korvane controls 1\nfire tap\nintroductions skippable\nloops off\nend\n");

    controlSettings changed;
    changed.fire = fireMode::hold;
    changed.introductions = introductionMode::full;
    changed.loops = loopMode::on;
    changed.bindings.bindKey(boundAction::up, 1, sf::Keyboard::W);
    changed.bindings.bindKey(boundAction::fire, 1, sf::Keyboard::Up);  // up keeps W, in its second place
    changed.bindings.bindButton(boundAction::fire, 2);
    changed.bindings.bindButton(boundAction::take, 7);  // shared with pause
    const std::string text = writeControls(changed);
    EXPECT_EQ(text,
              "korvane controls 1\nfire hold\nintroductions full\nloops on\nkeys up none W\nkeys fire Space Up\n"
              "button fire 2\nbutton take 7\nend\n");
    const controlsReading reading = controlsFrom(text);
    EXPECT_EQ(reading.problem, std::nullopt);
    EXPECT_TRUE(reading.controls == changed);
}

// What follows the boss: the line as written, and a file without it, as older games wrote, off.
TEST(ControlsFile, TheLoopsLineReadsOnOrOffAndAFileWithoutItReadsAsOff) {
    const std::pair<std::string, loopMode> rows[] = {
        {"korvane controls 1\nfire tap\nintroductions skippable\nloops on\nend\n", loopMode::on},
        {"korvane controls 1\nfire tap\nintroductions skippable\nloops off\nend\n", loopMode::off},
        {"korvane controls 1\nfire hold\nintroductions full\nkeys up none W\nloops on\nend\n", loopMode::on},
        {"korvane controls 1\nfire hold\nintroductions full\nkeys up none W\nend\n", loopMode::off},
    };
    for (const auto& [text, loops] : rows) {
        SCOPED_TRACE(text);
        const controlsReading reading = controlsFrom(text);
        EXPECT_EQ(reading.problem, std::nullopt);
        EXPECT_EQ(reading.controls.loops, loops);
    }
    // Anything else on the line is no binding.
    EXPECT_EQ(controlsFrom("korvane controls 1\nfire tap\nintroductions full\nloops sometimes\nend\n").problem,
              "line 4: not a binding");
}

struct damagedControlsCase {
    std::string text;
    std::string problem;
};

class DamagedControls : public ::testing::TestWithParam<damagedControlsCase> {};

TEST_P(DamagedControls, NameTheirProblemAndGiveTheDefaults) {
    const controlsReading reading = controlsFrom(GetParam().text);
    EXPECT_EQ(reading.problem, GetParam().problem);
    EXPECT_TRUE(reading.controls == controlSettings{});
}

const std::string kControlsHead = "korvane controls 1\nfire hold\nintroductions full\n";

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedControls,
    ::testing::Values(
        damagedControlsCase{"", "empty"}, damagedControlsCase{kControlsHead, "truncated"},
        damagedControlsCase{kControlsHead + "end", "truncated"},
        damagedControlsCase{"korvane controls 2\nfire tap\nintroductions full\nend\n", "version 2, not 1"},
        damagedControlsCase{"korvane scores 1\nend\n", "not a controls file"},
        damagedControlsCase{"korvane controls 1\nfire often\n", "line 2: not a fire mode"},
        damagedControlsCase{"korvane controls 1\nfire tap\r\n", "line 2: not a fire mode"},
        damagedControlsCase{"korvane controls 1\nfire tap\nintroductions never\n", "line 3: not an introductions mode"},
        damagedControlsCase{kControlsHead + "keys fire Spacebar\nend\n", "line 4: not a key"},
        damagedControlsCase{kControlsHead + "keys fire space\nend\n", "line 4: not a key"},
        damagedControlsCase{kControlsHead + "keys fire\nend\n", "line 4: no key"},
        damagedControlsCase{kControlsHead + "keys fire A S D\nend\n", "line 4: more than two keys"},
        damagedControlsCase{kControlsHead + "keys jump A\nend\n", "line 4: not an action"},
        damagedControlsCase{kControlsHead + "keys fire A\nkeys fire S\nend\n", "line 5: a second keys line for fire"},
        damagedControlsCase{kControlsHead + "button fire 32\nend\n", "line 4: not a button from 0 to 31"},
        damagedControlsCase{kControlsHead + "button fire 2 3\nend\n", "line 4: more than one button"},
        damagedControlsCase{kControlsHead + "bind fire A\nend\n", "line 4: not a binding"},
        damagedControlsCase{kControlsHead + "end\n\n", "line 5: text after the end"},
        // Lines that read well but make a table no one can play with.
        damagedControlsCase{kControlsHead + "keys fire Left\nend\n", "left and fire share Left"},
        damagedControlsCase{kControlsHead + "keys pause Tab\nend\n", "pause takes Tab, which stays as it is"},
        damagedControlsCase{kControlsHead + "button leave 7\nend\n", "pause and leave share Start"},
        // A huge file is refused after a couple of kilobytes, unread.
        damagedControlsCase{kControlsHead + std::string(1 << 20, '\n'), "too large"}));

TEST(ControlsFile, NoFileIsTheDefaultsAndADamagedOneIsSaidInOneLineAndSetAside) {
    scopedRunFolder folder;
    std::ostringstream err;
    // No file: the game's own controls, and nothing written.
    EXPECT_TRUE(rememberedControls(kControlsPath, err) == controlSettings{});
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(std::filesystem::exists(kControlsPath));

    controlSettings held;
    held.fire = fireMode::hold;
    ASSERT_EQ(saveControls(held, kControlsPath), std::nullopt);
    EXPECT_TRUE(rememberedControls(kControlsPath, err) == held);
    EXPECT_EQ(err.str(), "");

    folder.write(kControlsPath, "korvane controls 1\nfire sometimes\n");
    EXPECT_TRUE(rememberedControls(kControlsPath, err) == controlSettings{});
    EXPECT_EQ(err.str(),
              "The controls file data/controls is damaged (line 2: not a fire mode); kept as data/controls.bad, "
              "playing with the default controls\n");
    EXPECT_FALSE(std::filesystem::exists(kControlsPath));
    EXPECT_EQ(folder.read("data/controls.bad"), "korvane controls 1\nfire sometimes\n");
}

}  // namespace
