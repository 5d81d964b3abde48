#include "records/recording.hpp"

#include <gtest/gtest.h>
#include <SFML/System/Vector2.hpp>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace korvane;

recording sampleRun() {
    recording run;
    run.version = "1.0 (commit 0a1b2c3)";
    run.seed = 4000000000u;
    run.screenWidth = 1920;
    run.screenHeight = 1080;
    run.windowWidth = 1920;
    run.windowHeight = 1080;
    run.difficulty = 2;
    recordedFrame plain;
    plain.steps = 1;
    // The repeat counts the frame itself, so this entry stands for 119 steps, not 120. With the
    // two steps of the next frame that makes the 121 steps named in the run's end.
    plain.repeat = 119;
    recordedFrame keys;
    keys.steps = 2;
    // How many numbers are written depends on the letter: p57 has one, j0.7 two, m0.6.3267887104
    // three, and l and x none. The trailing zero in k1.0 is still written.
    keys.keys = {{'p', 57}, {'r', 71}, {'j', 0, 7}, {'k', 1, 0}, {'m', 0, 6, 3267887104u},
                 {'n', 2},  {'o', 2},  {'l'},       {'x'}};
    keys.fireReadings = "abbe";
    keys.voiceChanges = {0, 3};
    run.frames = {plain, keys};
    // Each check follows the frame line that covers its step: 60 lies within the first 119 steps,
    // 120 within the last two. That is why the refusal test's check at step 122, past the end, is
    // damage.
    run.checks = {{60, 0x0123456789abcdefull}, {120, 0xfedcba9876543210ull}};
    run.end = {"won", 41230, 4, 2, 121};
    return run;
}

// A run as format 1 kept it: the keys, buttons and sticks themselves.
const std::string kSampleText =
    "korvane replay 1\n"
    "version 1.0 (commit 0a1b2c3)\n"
    "seed 4000000000\n"
    "screen 1920 1080\n"
    "window 1920 1080\n"
    "difficulty 2\n"
    "f 1*119\n"
    "c 60 0123456789abcdef\n"
    "f 2 p57 r71 j0.7 k1.0 m0.6.3267887104 n2 o2 l x Fabbe V0.3\n"
    "c 120 fedcba9876543210\n"
    "end won 41230 4 2 121\n";

// A run of format 2: what the player asked for, whatever the keys, held fire and two
// introductions cut short.
const std::string kActionsText =
    "korvane replay 2\n"
    "version 1.0\n"
    "seed 7\n"
    "screen 800 600\n"
    "window 800 600\n"
    "difficulty 0\n"
    "fire hold\n"
    "introductions skippable 3\n"
    "f 1*59\n"
    "f 1 +fire -fire+take\n"
    "c 60 0123456789abcdef\n"
    "f 2 -left+right +away +leave x Fab\n"
    "cut 1 3\n"
    "end left 0 1 3 62\n";

recordingReading read(const std::string& text, const std::string& version = "1.0 (commit 0a1b2c3)") {
    std::istringstream stream(text);
    return readRecording(stream, version);
}

// A recording of format 1 reads as it always did (tapping fire, no introduction cut short), and
// writes back in its own format, byte for byte.
TEST(RecordingFile, ReadsTheFirstFormatAndWritesItBack) {
    recording first = sampleRun();
    first.format = 1;
    EXPECT_EQ(writeRecording(first), kSampleText);
    const recordingReading reading = read(kSampleText);
    ASSERT_TRUE(reading.run) << reading.problem;
    EXPECT_EQ(reading.run->format, 1);
    EXPECT_EQ(writeRecording(*reading.run), kSampleText);
    EXPECT_EQ(reading.run->frames[1].keys, sampleRun().frames[1].keys);
    EXPECT_EQ(reading.run->seed, 4000000000u);
    EXPECT_EQ(reading.run->controls.fire, fireMode::tap);
    EXPECT_TRUE(reading.run->introductionsCut.empty());
}

TEST(RecordingFile, KeepsActionsTheFireModeAndTheIntroductionsCutShort) {
    const recordingReading reading = read(kActionsText, "1.0");
    ASSERT_TRUE(reading.run) << reading.problem;
    const recording& run = *reading.run;
    EXPECT_EQ(run.format, 2);
    EXPECT_EQ(run.controls.fire, fireMode::hold);
    EXPECT_EQ(run.controls.introductions, introductionMode::skippable);
    EXPECT_EQ(run.controls.introductionsSeen, 3);
    EXPECT_EQ(run.introductionsCut, (std::vector<int>{1, 3}));
    ASSERT_EQ(run.frames.size(), 3u);
    ASSERT_EQ(run.frames[2].keys.size(), 4u);
    EXPECT_EQ(run.frames[2].keys[3].kind, 'x');
    EXPECT_EQ(writeRecording(run), kActionsText);

    recording whole = run;
    whole.controls.introductions = introductionMode::full;
    whole.introductionsCut.clear();
    const std::string text = writeRecording(whole);
    EXPECT_NE(text.find("\nintroductions full\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ncut none\nend "), std::string::npos) << text;
    const recordingReading again = read(text, "1.0");
    ASSERT_TRUE(again.run) << again.problem;
    EXPECT_EQ(again.run->controls.introductions, introductionMode::full);
}

// A practice run's start is one line after the header; a run from the first wave has none, so a
// recording made before practice reads as it did.
TEST(RecordingFile, KeepsWhereAPracticeRunStarted) {
    const std::size_t bodyStart = kSampleText.find("f 1*119");
    struct startCase {
        const char* line;
        recordedStart start;
    };
    const startCase cases[] = {
        {"start wave 1\n", {1, 0}},       {"start wave 3\n", {3, 0}},
        {"start boss\n", {4, 0}},         {"start wave 2 taken 121\n", {2, 121}},
        {"start boss taken 7\n", {4, 7}},
    };
    for (const startCase& c : cases) {
        const std::string text = std::string(kSampleText).insert(bodyStart, c.line);
        const recordingReading reading = read(text);
        ASSERT_TRUE(reading.run) << c.line << reading.problem;
        ASSERT_TRUE(reading.run->start) << c.line;
        EXPECT_EQ(*reading.run->start, c.start) << c.line;
        EXPECT_EQ(writeRecording(*reading.run), text);
    }
    EXPECT_FALSE(read(kSampleText).run->start);

    const char* damaged[] = {
        "start\n",
        "start wave\n",
        "start wave 0\n",
        "start wave 4\n",
        "start boss 2\n",
        "start wave 2 taken\n",
        "start boss taken 0\n",
        "start boss taken 122\n",
        "start boss given 5\n",
        "start wave 1 taken 5 6\n",
    };
    for (const char* line : damaged) {
        const recordingReading reading = read(std::string(kSampleText).insert(bodyStart, line));
        EXPECT_FALSE(reading.run) << line;
        EXPECT_EQ(reading.problem.english().rfind("damaged at line", 0), 0u) << line << reading.problem;
    }
    // Only right after the header.
    const std::string late = std::string(kSampleText).insert(kSampleText.find("c 60"), "start boss\n");
    EXPECT_EQ(read(late).problem.english(), "damaged at line 8");
}

// What cannot be replayed is refused with its reason: never half-read.
TEST(RecordingFile, RefusesOtherVersionsCutAndDamagedFiles) {
    const std::size_t bodyStart = kSampleText.find("f 1*119");
    struct refusal {
        std::string text;
        const char* problem;
    };
    const refusal cases[] = {
        {"", "not a recording"},
        {"korvane scores 1\nend\n", "not a recording"},
        {std::string(100000, '\x7f'), "not a recording"},
        {"korvane replay 3\n", "a recording of another format (3)"},
        // The bytes quoted from the file cannot start a terminal's command or a line of their own.
        {"korvane replay 3\x1b]0;owned\x07\r\xc3\xa9\n",
         "a recording of another format (3\\x1b]0;owned\\x07\\x0d\\xc3\\xa9)"},
        {kSampleText.substr(0, bodyStart) + "end won 0 1 0 5\n", "damaged at line 7: the steps do not add up"},
        {std::string(kSampleText).replace(kSampleText.find("version 1.0"), 11, "version 0.9"),
         "recorded by version 0.9 (commit 0a1b2c3), this is 1.0 (commit 0a1b2c3)"},
        {std::string(kSampleText).replace(kSampleText.find("version 1.0"), 8, "versio"), "damaged: no version line"},
        {kSampleText.substr(0, kSampleText.size() - 1), "cut short"},
        {kSampleText.substr(0, kSampleText.find("end")), "cut short"},
        {kSampleText.substr(0, 40), "cut short"},
        {std::string(kSampleText).replace(kSampleText.find("seed 4"), 6, "seed x"), "damaged: bad seed"},
        {std::string(kSampleText).replace(kSampleText.find("difficulty 2"), 12, "difficulty 9"),
         "damaged: bad difficulty"},
        {std::string(kSampleText).replace(kSampleText.find("p57"), 3, "p999"), "damaged at line 9"},
        {std::string(kSampleText).replace(kSampleText.find("j0.7"), 4, "j0.7.1"), "damaged at line 9"},
        {std::string(kSampleText).replace(kSampleText.find("m0.6."), 5, "m0."), "damaged at line 9"},
        {std::string(kSampleText).replace(kSampleText.find(" l "), 3, " l1 "), "damaged at line 9"},
        {std::string(kSampleText).replace(kSampleText.find("Fabbe"), 5, "Fabba"), "damaged at line 9"},
        {std::string(kSampleText).replace(kSampleText.find("V0.3"), 4, "V3.0"), "damaged at line 9"},
        {std::string(kSampleText).replace(kSampleText.find("c 120"), 5, "c 122"), "damaged at line 10"},
        {std::string(kSampleText).replace(kSampleText.find("f 1*119"), 7, "f 1*1"), "damaged at line 7"},
        {kSampleText + "f 1\n", "damaged at line 12: text after the end"},
        {kSampleText.substr(0, bodyStart) + "f 1000000*50000000\n", "damaged at line 7: too many steps"},
    };
    // Format 2's own lines; each format reads only its own kinds of event.
    const auto changed = [](const char* from, const char* to) {
        return std::string(kActionsText).replace(kActionsText.find(from), std::string(from).size(), to);
    };
    const refusal actionCases[] = {
        {changed("fire hold", "fire often"), "damaged: bad fire mode"},
        {changed("introductions skippable 3", "introductions skippable 5"), "damaged: bad introductions"},
        {changed("introductions skippable 3", "introductions sometimes 3"), "damaged: bad introductions"},
        {changed("introductions skippable 3", "introductions skippable"), "damaged: no introductions line"},
        {changed("introductions skippable 3\n", ""), "damaged: no introductions line"},
        {changed("+fire -fire", "+fire +jump"), "damaged at line 10"},
        {changed("+fire -fire", "+fire+fire"), "damaged at line 10"},
        {changed("+fire -fire", "+fire -"), "damaged at line 10"},
        {changed("+fire -fire", "+fire p57"), "damaged at line 10"},
        // Each introduction is shown once, in order: the ones cut short rise, from the first.
        {changed("cut 1 3", "cut 3 1"), "damaged at line 13"},
        {changed("cut 1 3", "cut 2 1"), "damaged at line 13"},
        {changed("cut 1 3", "cut 1 1"), "damaged at line 13"},
        {changed("cut 1 3", "cut 0"), "damaged at line 13"},
        {changed("cut 1 3", "cut 5"), "damaged at line 13"},
        {changed("cut 1 3\n", ""), "damaged at line 13"},
        {changed("cut 1 3\n", "cut 1\ncut 3\n"), "damaged at line 14"},
        {changed("cut 1 3\nend left 0 1 3 62\n", "end left 0 1 3 62\ncut 1 3\n"), "damaged at line 13"},
        {changed("c 60", "cut none\nc 60"), "damaged at line 12"},
    };
    for (const refusal& c : actionCases) {
        const recordingReading reading = read(c.text, "1.0");
        EXPECT_FALSE(reading.run) << c.problem;
        EXPECT_EQ(reading.problem.english(), c.problem) << c.text;
    }
    // Format 1 knew no actions.
    EXPECT_EQ(read(std::string(kSampleText).replace(kSampleText.find("p57"), 3, "+fire")).problem.english(),
              "damaged at line 9");
    for (const refusal& c : cases) {
        const recordingReading reading = read(c.text);
        EXPECT_FALSE(reading.run) << c.problem;
        EXPECT_EQ(reading.problem.english(), c.problem) << c.text.substr(0, 60);
    }
    EXPECT_EQ(read(kSampleText, "1.0").problem.english(), "recorded by version 1.0 (commit 0a1b2c3), this is 1.0");
}

// A screen or window side is a whole number of pixels from 1 to the largest any display has;
// anything else is refused as damaged, never handed to a window.
TEST(RecordingFile, RefusesSidesNoScreenHas) {
    for (const char* line : {"screen", "window"}) {
        const std::string sizes = std::string(line) + " 800 600";
        const auto sized = [&](const std::string& sides) {
            return std::string(kActionsText)
                .replace(kActionsText.find(sizes), sizes.size(), std::string(line) + " " + sides);
        };
        for (const char* sides : {"16385 600", "800 16385", "65536 65536", "99999 99999", "4294968096 600", "0 600",
                                  "800 0", "-800 600", "800 -1", "+800 600", "800.5 600"}) {
            const recordingReading reading = read(sized(sides), "1.0");
            EXPECT_FALSE(reading.run) << line << " " << sides;
            EXPECT_EQ(reading.problem.english(), std::string("damaged: bad ") + line) << line << " " << sides;
        }
        const std::pair<const char*, sf::Vector2u> kept[] = {{"16384 16384", {16384u, 16384u}}, {"1 1", {1u, 1u}}};
        for (const auto& [sides, size] : kept) {
            const recordingReading reading = read(sized(sides), "1.0");
            ASSERT_TRUE(reading.run) << line << " " << sides << ": " << reading.problem;
            const recording& run = *reading.run;
            EXPECT_EQ(*line == 's' ? sf::Vector2u(run.screenWidth, run.screenHeight)
                                   : sf::Vector2u(run.windowWidth, run.windowHeight),
                      size)
                << line << " " << sides;
        }
    }
}

// The difficulty a run was played at comes from the header alone: a cut or damaged body does not
// matter, a header that is not a recording's says none, and no more than the header's bytes are
// read of a file that has no line end.
TEST(RecordingFile, NamesItsDifficultyFromTheHeaderAlone) {
    const std::size_t bodyStart = kSampleText.find("f 1*119");
    struct difficultyCase {
        std::string text;
        std::optional<int> difficulty;
    };
    const difficultyCase cases[] = {
        {kSampleText, 2},
        {kSampleText.substr(0, bodyStart), 2},
        {std::string(kSampleText).replace(kSampleText.find("difficulty 2"), 12, "difficulty 0") + "garbage", 0},
        {std::string(kSampleText).replace(kSampleText.find("version 1.0"), 11, "version 0.9"), 2},
        {kSampleText.substr(0, bodyStart - 1), std::nullopt},
        {std::string(kSampleText).replace(kSampleText.find("difficulty 2"), 12, "difficulty 4"), std::nullopt},
        {std::string(kSampleText).replace(kSampleText.find("difficulty 2"), 12, "difficulty 2 3"), std::nullopt},
        {"korvane replay 3\n" + kSampleText.substr(kSampleText.find('\n') + 1), std::nullopt},
        {"korvane scores 1\nend\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const difficultyCase& c : cases) {
        std::istringstream stream(c.text);
        EXPECT_EQ(recordedDifficulty(stream), c.difficulty) << c.text.substr(0, 60);
    }
    std::istringstream endless(std::string(10 * kLongestHeader, 'f'));
    EXPECT_EQ(recordedDifficulty(endless), std::nullopt);
    EXPECT_EQ(endless.tellg(), static_cast<std::streampos>(kLongestHeader));
    EXPECT_EQ(recordedDifficulty(std::string("no/such/recording.rec")), std::nullopt);
}

// How a run ended comes from the file's last line alone: a body that could not be played does not
// matter, a last line that is not a whole end line says nothing, and no more than the last
// kLongestEnding bytes are read.
TEST(RecordingFile, NamesHowItEndedFromTheLastLineAlone) {
    const std::string head = kSampleText.substr(0, kSampleText.find("f 1*119"));
    struct endingCase {
        std::string text;
        std::optional<recordedEnd> end;
    };
    const endingCase cases[] = {
        {head + "garbage\nend won 41230 4 2 9120\n", recordedEnd{"won", 41230, 4, 2, 9120}},
        {"end lost 0 1 0 0\n", recordedEnd{"lost", 0, 1, 0, 0}},
        {head + "end left 2147483647 3 99 50000000\n", recordedEnd{"left", 2147483647, 3, 99, 50000000}},
        {head + "end won 41230 4 2 9120", std::nullopt},      // cut short before its line break
        {head + "end won 41230 4 2 9120\n\n", std::nullopt},  // another line after it
        {head + "end quit 41230 4 2 9120\n", std::nullopt},
        {head + "end won 41230 5 2 9120\n", std::nullopt},
        {head + "end won -5 4 2 9120\n", std::nullopt},
        {head + "end won 41230 4 2\n", std::nullopt},
        {head + "end won 41230 4 2 9120 7\n", std::nullopt},
        {head + "cut none\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const endingCase& c : cases) {
        std::istringstream stream(c.text);
        EXPECT_EQ(recordedEnding(stream), c.end) << c.text.substr(c.text.size() > 40 ? c.text.size() - 40 : 0);
    }
    // Past a line longer than any end line the end is found; a last line that long is none.
    std::istringstream behind(std::string(10 * kLongestEnding, 'f') + "\nend won 1 4 2 3\n");
    EXPECT_EQ(recordedEnding(behind), (recordedEnd{"won", 1, 4, 2, 3}));
    std::istringstream endless(std::string(10 * kLongestEnding, 'f') + " end won 1 4 2 3\n");
    EXPECT_EQ(recordedEnding(endless), std::nullopt);
    EXPECT_EQ(recordedEnding(std::string("no/such/recording.rec")), std::nullopt);
}

}  // namespace
