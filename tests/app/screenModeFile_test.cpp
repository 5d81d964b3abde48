/*
 * Checks the small text file that remembers whether the game runs fullscreen and how large its
 * window is. Most cases pass text through modeFrom and look at both halves of the reading: the
 * problem, absent when the text is good, and the mode, which falls back to the default when there
 * is one. The last case goes through the real path inside a scopedRunFolder, following the mode
 * from a missing file through a saved one to a damaged one.
 */
#include "app/screenModeFile.hpp"

#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace korvane;
using korvane::testing::scopedRunFolder;

screenModeReading modeFrom(const std::string& text) {
    std::istringstream stream(text);
    return readScreenMode(stream);
}

TEST(screenModeFile, aModeWritesToTextThatReadsBackTheSame) {
    const screenMode window{false, 1024, 576};
    // The exact text is pinned too, since the round trip below would still pass if writer and
    // reader changed together.
    EXPECT_EQ(writeScreenMode(window), "korvane screen mode 1\nmode window\nwindow 1024 576\nend\n");
    // Covers both modes and both ends of the size range; the 640x480 entry shows that a window
    // size is kept even while fullscreen.
    for (const screenMode& mode : {window, screenMode{}, screenMode{true, 640, 480}, screenMode{false, 16384, 16384}}) {
        const screenModeReading reading = modeFrom(writeScreenMode(mode));
        EXPECT_EQ(reading.problem, std::nullopt);
        EXPECT_EQ(reading.mode, mode);
    }
    EXPECT_EQ(screenMode{}, (screenMode{true, 1280, 720}));  // the default: fullscreen, a 1280x720 window kept
}

struct damagedModeCase {
    std::string text;
    std::string problem;
};

class damagedModeFiles : public ::testing::TestWithParam<damagedModeCase> {};

TEST_P(damagedModeFiles, nameTheirProblemAndGiveTheDefault) {
    const screenModeReading reading = modeFrom(GetParam().text);
    EXPECT_EQ(reading.problem, GetParam().problem);
    // Nothing read before the damage survives: a good "window 1024 576" followed by "fin" still
    // gives the default.
    EXPECT_EQ(reading.mode, screenMode{});
}

const std::string kHead = "korvane screen mode 1\n";

INSTANTIATE_TEST_SUITE_P(
    table, damagedModeFiles,
    ::testing::Values(damagedModeCase{"", "empty"}, damagedModeCase{"korvane screen mode 1", "truncated"},
                      damagedModeCase{kHead + "mode window\nwindow 1024 576\n", "truncated"},
                      damagedModeCase{kHead + "mode window\nwindow 1024 576\nend", "truncated"},
                      damagedModeCase{"korvane screen mode 2\nmode window\nwindow 1024 576\nend\n", "version 2, not 1"},
                      damagedModeCase{"korvane scores 1\nend\n", "not a screen mode file"},
                      damagedModeCase{"korvane screen mode 1x\n", "not a screen mode file"},
                      damagedModeCase{kHead + "mode windowed\n", "line 2: not a mode"},
                      damagedModeCase{kHead + "mode window\r\n", "line 2: not a mode"},
                      damagedModeCase{kHead + "mode window\nwindow 1024x576\nend\n",
                                      "line 3: not a window size from 640x480 to 16384x16384"},
                      damagedModeCase{kHead + "mode window\nwindow 4294968576 720\nend\n",
                                      "line 3: not a window size from 640x480 to 16384x16384"},
                      damagedModeCase{kHead + "mode window\nwindow 1024 576 \nend\n",
                                      "line 3: not a window size from 640x480 to 16384x16384"},
                      damagedModeCase{kHead + "mode window\nwindow 1024 576\nfin\n", "line 4: no end"},
                      damagedModeCase{kHead + "mode window\nwindow 1024 576\nend\n\n", "line 5: text after the end"},
                      // A huge file is refused after a few hundred bytes, unread.
                      damagedModeCase{kHead + std::string(1 << 20, '\n'), "too large"}));

struct windowSizeCase {
    unsigned width, height;
    bool kept;
};

// Each side is checked against both of its limits: the smallest window is 640x480, the largest
// 16384 on either side; one pixel past any limit is refused.
TEST(screenModeFile, aWindowSizeIsKeptOnlyWithinTheLimitsOfEachSide) {
    // Each refused size breaks a single limit, so a missing check on one side cannot hide behind
    // the other.
    const windowSizeCase cases[] = {
        {640, 480, true},    {639, 480, false},    {640, 479, false},  {16384, 16384, true},
        {16385, 720, false}, {1280, 16385, false}, {16384, 480, true}, {640, 16384, true},
    };
    for (const windowSizeCase& c : cases) {
        const std::string size = std::to_string(c.width) + " " + std::to_string(c.height);
        SCOPED_TRACE("window " + size);
        const screenModeReading reading = modeFrom(kHead + "mode window\nwindow " + size + "\nend\n");
        if (c.kept) {
            EXPECT_EQ(reading.problem, std::nullopt);
            EXPECT_EQ(reading.mode, (screenMode{false, c.width, c.height}));
        } else {
            EXPECT_EQ(reading.problem, "line 3: not a window size from 640x480 to 16384x16384");
            EXPECT_EQ(reading.mode, screenMode{});
        }
    }
}

TEST(screenModeFile, theGameStartsAsLeftAndADamagedFileIsSaidInOneLineAndReplaced) {
    scopedRunFolder folder;
    // One stream serves the whole case and is never cleared, so the final comparison also proves
    // that the earlier steps printed nothing.
    std::ostringstream err;
    // No file: fullscreen, as the game always started, and nothing written.
    EXPECT_EQ(rememberedScreenMode(kScreenModePath, err), screenMode{});
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(std::filesystem::exists(kScreenModePath));

    ASSERT_EQ(saveScreenMode({false, 1024, 576}, kScreenModePath), std::nullopt);
    EXPECT_EQ(rememberedScreenMode(kScreenModePath, err), (screenMode{false, 1024, 576}));
    EXPECT_EQ(err.str(), "");

    folder.write(kScreenModePath, "korvane screen mode 1\nmode sideways\n");
    EXPECT_EQ(rememberedScreenMode(kScreenModePath, err), screenMode{});
    EXPECT_EQ(err.str(),
              "korvane: the screen mode file data/screen-mode is damaged (line 2: not a mode); the game starts "
              "fullscreen and keeps that\n");
    // The damaged text has been overwritten with the default, so the next start finds a file it
    // can read.
    EXPECT_EQ(folder.read(kScreenModePath), writeScreenMode(screenMode{}));
}

}  // namespace
