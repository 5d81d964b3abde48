// The controls file: what it writes, that it reads back the same, what a hand-edited file reads
// to, damaged files and the game's start with none, a good one and a damaged one.

#include "input/controlsFile.hpp"

#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace {

using namespace korvane;
using korvane::testing::scopedRunFolder;

// Parses text straight from memory, so the reading tests need no folder; only the last test in the
// file touches the disk.
controlsReading controlsFrom(const std::string& text) {
    std::istringstream stream(text);
    return readControls(stream);
}

// Round trip: settings are written, the text is compared in full, then read back and compared with
// the settings it came from.
TEST(ControlsFile, OnlyWhatDiffersIsWrittenAndReadsBackTheSame) {
    // The three mode lines are written even at their defaults. Only the keys and button lines are
    // left out for an action that is unchanged.
    EXPECT_EQ(writeControls(controlSettings{}),
              "korvane controls 1\nfire tap\nintroductions skippable\nloops off\nend\n");

    controlSettings changed;
    changed.fire = fireMode::hold;
    changed.introductions = introductionMode::full;
    changed.loops = loopMode::on;
    // Place 1 is the second of an action's two places, counted from 0. W goes in before Up is
    // moved to fire, so up still holds a key when it loses its first one. The text below shows the
    // result: none in up's first place and W still in its second.
    changed.bindings.bindKey(boundAction::up, 1, sf::Keyboard::W);
    changed.bindings.bindKey(boundAction::fire, 1, sf::Keyboard::Up);  // up keeps W, in its second place
    changed.bindings.bindButton(boundAction::fire, 2);
    // Button 7 is already pause's, and this sharing is accepted: no pause line is written and the
    // file reads back without a problem. The damaged table has the same button refused for leave.
    changed.bindings.bindButton(boundAction::take, 7);  // shared with pause
    const std::string text = writeControls(changed);
    // The order is fixed: modes, keys lines, button lines, then end. Fire has a line of each kind
    // because both its keys and its button changed, take only a button line. The none before W
    // keeps W in the second place when the line is read back.
    EXPECT_EQ(text,
              "korvane controls 1\nfire hold\nintroductions full\nloops on\nkeys up none W\nkeys fire Space Up\n"
              "button fire 2\nbutton take 7\nend\n");
    const controlsReading reading = controlsFrom(text);
    EXPECT_EQ(reading.problem, std::nullopt);
    EXPECT_TRUE(reading.controls == changed);
}

// What follows the boss: the line as written, and a file without it, as older games wrote, off.
TEST(ControlsFile, TheLoopsLineReadsOnOrOffAndAFileWithoutItReadsAsOff) {
    // The third row has its loops line after a keys line, and the fourth is the same file without
    // it, so only that line makes the difference between on and off.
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
    // Anything else on the line is no loops mode.
    EXPECT_EQ(controlsFrom("korvane controls 1\nfire tap\nintroductions full\nloops sometimes\nend\n").problem,
              "line 4: not a loops mode");
}

struct damagedControlsCase {
    std::string text;
    std::string problem;
};

class DamagedControls : public ::testing::TestWithParam<damagedControlsCase> {};

// Each row is one test. The table gives no names, so googletest numbers the rows, and a row added
// in the middle shifts the numbers after it.
TEST_P(DamagedControls, NameTheirProblemAndGiveTheDefaults) {
    const controlsReading reading = controlsFrom(GetParam().text);
    EXPECT_EQ(reading.problem, GetParam().problem);
    // Nothing read before the damage may stay. Most rows start with fire hold and introductions
    // full, so a reader that kept what it had so far would fail here.
    EXPECT_TRUE(reading.controls == controlSettings{});
}

const std::string kControlsHead = "korvane controls 1\nfire hold\nintroductions full\n";

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedControls,
    ::testing::Values(
        damagedControlsCase{"", "empty"}, damagedControlsCase{kControlsHead, "truncated"},
        damagedControlsCase{kControlsHead + "keys fire A", "truncated"},
        damagedControlsCase{kControlsHead + "en", "truncated"},
        damagedControlsCase{"korvane scores 1\nend\n", "not a controls file"},
        damagedControlsCase{"korvane controls 1\nfire often\n", "line 2: not a fire mode"},
        damagedControlsCase{"korvane controls 1\nfire tap\nintroductions never\n", "line 3: not an introductions mode"},
        damagedControlsCase{"korvane controls 1\nfire tap\nfire hold\nend\n", "line 3: a second fire line"},
        damagedControlsCase{kControlsHead + "keys fire Spacebar\nend\n", "line 4: not a key"},
        damagedControlsCase{kControlsHead + "keys fire nothing\nend\n", "line 4: not a key"},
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

// One action's whole row: its two places in order, kNone for an empty one, and its pad button. An
// empty button means no button, not the default one, so a row for fire that keeps its default must
// pass 0.
actionKeys keysOf(sf::Keyboard::Key first, sf::Keyboard::Key second, std::optional<unsigned> button) {
    return {{{first, second}}, button};
}

struct handEditedCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only characters
    // googletest accepts there, with no spaces.
    const char* name;
    std::string text;
    // What the file reads to (the defaults where it is refused), and why it is refused.
    controlSettings controls;
    // Empty for a file that is accepted.
    std::optional<std::string> problem;
    controlsFileFault fault;
};

controlSettings withModes(fireMode fire, introductionMode introductions) {
    controlSettings controls;
    controls.fire = fire;
    controls.introductions = introductions;
    return controls;
}

// Actions that aren't listed keep their default keys and button, and the introductions mode stays
// at its default too.
controlSettings withKeys(std::initializer_list<std::pair<boundAction, actionKeys>> bound,
                         fireMode fire = fireMode::tap) {
    controlSettings controls;
    controls.fire = fire;
    // The row given stands for both keys and the button together, so a case has to repeat whatever
    // it expects to remain.
    for (const auto& [what, keys] : bound) controls.bindings.set(what, keys);
    return controls;
}

class HandEditedControls : public ::testing::TestWithParam<handEditedCase> {};

// A file a player edited by hand is read as forgivingly as it can be played with: a newer game's
// file and a table with an action left without a key are refused, the newer one told apart.
TEST_P(HandEditedControls, ReadToWhatTheySay) {
    const controlsReading reading = controlsFrom(GetParam().text);
    EXPECT_EQ(reading.problem, GetParam().problem);
    // On a failure the settings are printed as the controls file that would hold them, which shows
    // which line differs.
    EXPECT_TRUE(reading.controls == GetParam().controls) << writeControls(reading.controls);
    EXPECT_EQ(reading.fault(), GetParam().fault);
}

using sf::Keyboard;
// SFML's value for no key, standing here for a place the file calls none.
constexpr auto kNone = Keyboard::Unknown;
constexpr auto kWhole = controlsFileFault::none;

// A keys line sets both places, so "keys left a" leaves the second empty. The return line for take
// has no entry in the expected settings because it only repeats the default, while "button pause
// None" does, as it takes the button away. Of the refused versions, 2 is newer and 0 is damaged.
INSTANTIATE_TEST_SUITE_P(
    Table, HandEditedControls,
    ::testing::Values(
        handEditedCase{"CrLfLineEnds",
                       "korvane controls 1\r\nfire hold\r\nintroductions full\r\nkeys fire Space LControl\r\nend\r\n",
                       [] {
                           controlSettings controls = withModes(fireMode::hold, introductionMode::full);
                           // The file has no button line, so fire keeps its default button 0
                           // beside the two keys it names.
                           controls.bindings.set(boundAction::fire, keysOf(Keyboard::Space, Keyboard::LControl, 0));
                           return controls;
                       }(),
                       std::nullopt, kWhole},
        handEditedCase{"NoLineBreakAfterEnd", kControlsHead + "end", withModes(fireMode::hold, introductionMode::full),
                       std::nullopt, kWhole},
        handEditedCase{"CrLfAndNoLineBreakAfterEnd", "korvane controls 1\r\nfire hold\r\nend",
                       withModes(fireMode::hold, introductionMode::skippable), std::nullopt, kWhole},
        handEditedCase{"KeyNamesInAnyCase",
                       "korvane controls 1\nkeys left a\nkeys right D\nkeys up w NONE\nkeys fire space LCONTROL\n"
                       "keys take rEtUrN\nbutton pause None\nend\n",
                       withKeys({{boundAction::left, keysOf(Keyboard::A, kNone, {})},
                                 {boundAction::right, keysOf(Keyboard::D, kNone, {})},
                                 {boundAction::up, keysOf(Keyboard::W, kNone, {})},
                                 {boundAction::fire, keysOf(Keyboard::Space, Keyboard::LControl, 0)},
                                 {boundAction::pause, keysOf(Keyboard::P, kNone, {})}}),
                       std::nullopt, kWhole},
        // What a file leaves out is the default: both modes here, all but fire's keys.
        handEditedCase{"LinesLeftOutTakeTheirDefaults", "korvane controls 1\nkeys fire LControl\nend\n",
                       withKeys({{boundAction::fire, keysOf(Keyboard::LControl, kNone, 0)}}), std::nullopt, kWhole},
        handEditedCase{"TheModesInAnyOrder", "korvane controls 1\nbutton fire 2\nintroductions full\nfire hold\nend\n",
                       [] {
                           controlSettings controls = withModes(fireMode::hold, introductionMode::full);
                           // Only the button changes, from 0 to 2; Space stays because the file
                           // has no keys line for fire.
                           controls.bindings.set(boundAction::fire, keysOf(Keyboard::Space, kNone, 2));
                           return controls;
                       }(),
                       std::nullopt, kWhole},
        handEditedCase{"OnlyTheVersionAndTheEnd", "korvane controls 1\nend\n", controlSettings{}, std::nullopt, kWhole},
        handEditedCase{"FromANewerKorvane", "korvane controls 2\nfire hold\nend\n", controlSettings{},
                       "version 2, not 1", controlsFileFault::newer},
        handEditedCase{"AnOlderVersionIsDamaged", "korvane controls 0\nend\n", controlSettings{}, "version 0, not 1",
                       controlsFileFault::damaged},
        // The controls screen never leaves an action without a key, and nor may a file, even one
        // that keeps its pad button.
        handEditedCase{"FireWithNoKeyNorButton", kControlsHead + "keys fire none none\nbutton fire none\nend\n",
                       controlSettings{}, "fire has no key", controlsFileFault::damaged},
        handEditedCase{"FireWithNoKey", kControlsHead + "keys fire none none\nend\n", controlSettings{},
                       "fire has no key", controlsFileFault::damaged},
        handEditedCase{"LeftWithNoKey", "korvane controls 1\nkeys left NONE\nend\n", controlSettings{},
                       "left has no key", controlsFileFault::damaged}),
    [](const auto& info) { return std::string(info.param.name); });

// Three starts in one folder, in an order that matters: no file, then a good one, then a damaged
// one written over it.
TEST(ControlsFile, NoFileIsTheDefaultsAndADamagedOneIsSaidInOneLineAndSetAside) {
    scopedRunFolder folder;
    std::ostringstream err;
    // No file: the game's own controls, and nothing written.
    EXPECT_TRUE(rememberedControls(kControlsPath, err).controls == controlSettings{});
    // The stream is never cleared, so each check on it covers all the starts so far.
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(std::filesystem::exists(kControlsPath));

    controlSettings held;
    held.fire = fireMode::hold;
    // An empty result means the file was saved. The test stops here otherwise, since the next
    // start needs that file.
    ASSERT_EQ(saveControls(held, kControlsPath), std::nullopt);
    const controlsReading good = rememberedControls(kControlsPath, err);
    EXPECT_TRUE(good.controls == held);
    EXPECT_EQ(good.fault(), controlsFileFault::none);
    EXPECT_EQ(err.str(), "");

    folder.write(kControlsPath, "korvane controls 1\nfire sometimes\n");
    const controlsReading damaged = rememberedControls(kControlsPath, err);
    EXPECT_TRUE(damaged.controls == controlSettings{});
    EXPECT_EQ(damaged.fault(), controlsFileFault::damaged);
    // The stream now holds exactly this one message, so the two earlier starts added nothing to
    // it.
    EXPECT_EQ(err.str(),
              "The controls file data/controls is damaged (line 2: not a fire mode); kept as data/controls.bad, "
              "playing with the default controls\n");
    // The damaged file is moved, not copied. With nothing left at the path, a later start is again
    // the case without a file.
    EXPECT_FALSE(std::filesystem::exists(kControlsPath));
    // The text is kept unchanged, so what the player wrote can still be repaired by hand.
    EXPECT_EQ(folder.read("data/controls.bad"), "korvane controls 1\nfire sometimes\n");
}

}  // namespace
