#pragma once
// A recorded run of the level, and its file:
//
//   korvane replay 2
//   version 1.0
//   seed 2882400018
//   screen 1920 1080
//   window 1920 1080
//   difficulty 2
//   fire tap
//   introductions skippable 1
//   f 1*240
//   f 1 +fire Fab
//   f 2 -fire
//   f 1 -left+right
//   c 60 9f3a0c2b11d4e785
//   ...
//   cut 1
//   end won 41230 4 2 9120
//
// The header names the fire mode ("tap" or "hold") and the introductions: "full" when none may
// be cut short, else "skippable" and how far the player had watched them whole before (0 to 4).
// After the header, one line per frame the level ran ("f"): the steps it ran ("*n" for n frames
// alike), then the events it took, each as the actions it pressed ("+") and released ("-"), by
// name (up, down, left, right, fire, take, pause, leave, clear, boss, win, lose, life, and away
// for the window losing the focus or a pad unplugged), whichever key or button asked for them,
// or the window closed ("x"); then what the level read of the world outside its steps: "F" and
// the fire clock's readings ("b" below a hundredth of a second, "e" exactly that, "a" above;
// readings past the ones written are "a"), and "V" with the readings of the boss's voice at
// which it changed between playing and stopped ("V3.17": the 4th and the 18th reading of the
// frame; the voice starts stopped). Every 60 steps a check line ("c") gives the digest of the
// play so far. Then the introductions the player cut short ("cut 1 4": the first wave's and the
// boss's; "cut none"). The last line gives the end: how the level ended (won, lost or left), the
// score, the wave reached, the spare lives and the steps run.
//
// Format 1 (still read, and written back as it was read, but no new run is recorded in it) had neither the fire mode,
// the introductions nor the cut line, and kept the keys themselves: a key pressed ("p" and the key's code) or released
// ("r"), a pad's button pressed ("j" pad.button) or released ("k"), a pad's stick or D-pad moved
// ("m" pad.axis.position, the position as the bits of its float), a pad plugged in ("n" pad) or
// out ("o"), the window losing the focus ("l") or closed ("x"). Its runs were played with the
// keys as they were then, tapping fire, every introduction whole.
//
// A practice run says where it started in one more line after the header: "start wave 2",
// "start boss", "start loop 2 wave 1" for a later loop, and for a run the player took over from a
// recording at a step, " taken" and the step ("start wave 1 taken 4210"): the frames before it
// are the recording's own. A recording without that line is a run from the first wave, as every
// run was before practice.
//
// A run played with loops on (the boss followed by the next loop) says so in a line of its own
// after those: "loops on". A recording without it was played with the victory after the boss,
// as every run was before loops. Its end line then names the loop reached after the steps, from
// loop 2 on ("end won 285112340 4 2 41230 loop 3").
//
// Then, in format 2 and each only when known, in this order: the day of a day's run, whose seed
// is the day's ("day 2026-12-15"), when the run ended ("played 2026-12-15T20:41:07Z") and the
// player's name ("player Ada"). A recording without them reads as before.

#include "input/controlSettings.hpp"
#include "input/playerActions.hpp"
#include "language/phrase.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// The format written; recordings of format 1, which kept the keys themselves, are still read.
inline constexpr int kRecordingFormat = 2;
// How often a check line is written, in steps.
inline constexpr int kCheckEvery = 60;
// No side of a recorded screen or window is larger: no display has one, and the game keeps no
// window larger either. A desktop may be of any size, so the smallest is a pixel.
inline constexpr unsigned kLargestRecordedSide = 16384;

// The actions a recording keeps (what the level acts on), by the names it writes them with.
struct recordedAction {
    action what;
    const char* name;
};
inline constexpr std::array<recordedAction, 14> kRecordedActions{{
    {action::up, "up"},
    {action::down, "down"},
    {action::left, "left"},
    {action::right, "right"},
    {action::fire, "fire"},
    {action::accept, "take"},
    {action::pause, "pause"},
    {action::leave, "leave"},
    {action::clearWave, "clear"},
    {action::callBoss, "boss"},
    {action::winLevel, "win"},
    {action::loseLevel, "lose"},
    {action::loseLife, "life"},
    {action::interrupted, "away"},
}};

// One event the level took, as the file writes it (see above).
struct recordedKey {
    char kind = 'p';
    int code = 0;             // the key, or the pad; the actions pressed (as bits of the action's number)
    int detail = 0;           // the pad's button or axis; the actions released
    std::uint32_t value = 0;  // the stick's position, as the bits of its float
    bool operator==(const recordedKey& other) const {
        return kind == other.kind && code == other.code && detail == other.detail && value == other.value;
    }
};

struct recordedFrame {
    int steps = 0;
    int repeat = 1;  // frames alike in a row
    std::vector<recordedKey> keys;
    std::string fireReadings;       // 'a', 'b', 'e'; the trailing 'a's left out
    std::vector<int> voiceChanges;  // readings (from 0, in this frame) at which the voice changed
    bool plain() const { return keys.empty() && fireReadings.empty() && voiceChanges.empty(); }
};

struct recordedCheck {
    int step = 0;
    std::uint64_t digest = 0;
};

struct recordedEnd {
    std::string how = "left";  // "won", "lost" or "left"
    int score = 0;
    int wave = 1;
    int lives = 0;
    int steps = 0;
    int loop = 1;
    bool operator==(const recordedEnd& other) const {
        return how == other.how && score == other.score && wave == other.wave && lives == other.lives &&
               steps == other.steps && loop == other.loop;
    }
};

// Where a practice run started: the wave (4 the boss) of its loop and, for a run taken over from
// a recording, the step the player took it at (0 when the player played it all).
struct recordedStart {
    int wave = 1;
    int takenAt = 0;
    int loop = 1;
    bool operator==(const recordedStart& other) const {
        return wave == other.wave && takenAt == other.takenAt && loop == other.loop;
    }
};

struct recording {
    int format = kRecordingFormat;
    std::string version;
    std::uint32_t seed = 0;
    unsigned screenWidth = 0, screenHeight = 0;
    unsigned windowWidth = 0, windowHeight = 0;
    int difficulty = 1;
    std::optional<recordedStart> start;  // a practice run's; none for a run from the first wave
    // How the player fired, whether the introductions they had seen could be cut short, and
    // whether the boss was followed by the next loop.
    controlSettings controls;
    std::vector<recordedFrame> frames;
    std::vector<recordedCheck> checks;
    std::vector<int> introductionsCut;  // 1 to 3 the waves', 4 the boss's, in the order cut short
    recordedEnd end;
    // Empty when the recording does not say.
    std::string day;     // "2026-12-15": a run of that day
    std::string played;  // when the run ended, UTC: "2026-12-15T20:41:07Z"
    std::string player;  // the player's name (records/playerName.hpp)
};

// Reads a recording, in work bounded by the file's size (at most kLargestRecording bytes are
// looked at). Refuses, with the reason in a few words, a file that is not a recording, is cut
// short or damaged, or was made by another version of the game than `version`.
struct recordingReading {
    std::optional<recording> run;
    phrase problem;
};
inline constexpr std::size_t kLargestRecording = 32 * 1024 * 1024;
recordingReading readRecording(std::istream& stream, const std::string& version);
recordingReading loadRecording(const std::string& path, const std::string& version);

std::string writeRecording(const recording& run);

// The difficulty a recording was played at, read from its header alone (the file's first bytes,
// never more than kLongestHeader), not from its frames: nullopt when the file does not begin as a
// recording of this format does.
inline constexpr std::size_t kLongestHeader = 1024;
std::optional<int> recordedDifficulty(std::istream& stream);
std::optional<int> recordedDifficulty(const std::string& path);

// How a recording says its run ended (the score, the wave reached), read from its last line
// alone (never more than the file's last kLongestEnding bytes), not from its frames: nullopt
// when the file does not end as a recording does.
inline constexpr std::size_t kLongestEnding = 128;
std::optional<recordedEnd> recordedEnding(std::istream& stream);
std::optional<recordedEnd> recordedEnding(const std::string& path);

}  // namespace korvane
