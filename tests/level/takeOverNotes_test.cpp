#include "level/levelTape.hpp"
#include "records/recording.hpp"

#include <gtest/gtest.h>

namespace {

using namespace korvane;

// A friend's run of a day, taken over, is the player's own practice from then on: its recording
// says neither the friend's name, nor when the friend played, nor the day.
TEST(takeOverNotes, aRunTakenOverIsNoLongerTheFriendsNorTheDays) {
    recording friends;
    friends.version = "1.0";
    friends.seed = 4268992470u;
    recordedFrame frame;
    frame.steps = 1;
    frame.repeat = 120;
    friends.frames = {frame};
    friends.day = "2026-12-15";
    friends.played = "2026-12-15T21:12:40Z";
    friends.player = "Ada";
    friends.end = {"won", 100, 4, 2, 120};
    levelTape tape = levelTape::player(friends);
    ASSERT_TRUE(tape.nextFrame());
    tape.takeOver();
    const recording taken = tape.finish({"left", 0, 1, 2, 1});
    EXPECT_TRUE(taken.day.empty());
    EXPECT_TRUE(taken.played.empty());
    EXPECT_TRUE(taken.player.empty());
    EXPECT_EQ(taken.seed, friends.seed);
    ASSERT_TRUE(taken.start);
}

}  // namespace
