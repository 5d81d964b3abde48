#include "records/recording.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;

const std::string kNotedHeader =
    "korvane replay 2\n"
    "version 1.0\n"
    "seed 7\n"
    "screen 800 600\n"
    "window 800 600\n"
    "difficulty 2\n"
    "fire tap\n"
    "introductions full\n";
const std::string kNotedPlay =
    "f 1*60\n"
    "c 60 0123456789abcdef\n"
    "cut none\n"
    "end won 100 4 2 60\n";

recordingReading readNoted(const std::string& text) {
    std::istringstream stream(text);
    return readRecording(stream, "1.0");
}

// A run's day, when it ended and who played it are read back and written again as they were;
// a recording without them reads as before.
TEST(recordingNotes, theDayTheDateAndThePlayerReadBackAsWritten) {
    const std::string text =
        kNotedHeader + "day 2026-12-15\nplayed 2026-12-16T00:03:00Z\nplayer Jean-Luc 2\n" + kNotedPlay;
    const recordingReading reading = readNoted(text);
    ASSERT_TRUE(reading.run) << reading.problem;
    EXPECT_EQ(reading.run->day, "2026-12-15");
    EXPECT_EQ(reading.run->played, "2026-12-16T00:03:00Z");
    EXPECT_EQ(reading.run->player, "Jean-Luc 2");
    EXPECT_EQ(writeRecording(*reading.run), text);

    const recordingReading plain = readNoted(kNotedHeader + kNotedPlay);
    ASSERT_TRUE(plain.run) << plain.problem;
    EXPECT_TRUE(plain.run->player.empty() && plain.run->day.empty() && plain.run->played.empty());
    EXPECT_EQ(writeRecording(*plain.run), kNotedHeader + kNotedPlay);
}

// Each note stands once, in its order, before the play, and holds what it names: anything else
// is a damaged recording.
TEST(recordingNotes, aNoteOutOfPlaceOrOfTheWrongShapeIsDamage) {
    const std::vector<std::string> notes = {
        "player Ada\nday 2026-12-15\n",
        "day 2026-12-15\nday 2026-12-15\n",
        "day 2026-12-1\n",
        "played 2026-12-16 00:03:00\n",
        "player \n",
        "player Zo\xc3\xab\n",
        "player 1234567890123\n",
    };
    for (const std::string& note : notes) EXPECT_FALSE(readNoted(kNotedHeader + note + kNotedPlay).run) << note;
    EXPECT_FALSE(
        readNoted(kNotedHeader + "f 1*60\nplayer Ada\nc 60 0123456789abcdef\ncut none\nend won 100 4 2 60\n").run);
}

}  // namespace
