#pragma once
// Recorded runs played again: in the window, step for step as they were played (the viewer can
// pause them and speed them up), ending on the victory or defeat screen; or without drawing or sound and as fast as the
// machine allows, to check that the game still plays them the same.

#include "base/assetFiles.hpp"
#include "records/recording.hpp"
#include "records/runCheck.hpp"
#include "records/runResult.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

#include <iostream>
#include <optional>
#include <string>

namespace korvane {

// The recording at `path` for this version of the game; nullopt, with one line on `err` saying
// why, when it cannot be replayed.
std::optional<recording> recordingToReplay(const std::string& path, std::ostream& err);

// The recording the menu's demo plays: the best kept run of `difficulty`, or else the demo
// shipped with the game; nullopt when neither can be replayed (said in one line on `err` for
// the shipped one: a best run that cannot be replayed is passed over without a word).
std::optional<recording> demoToPlay(int difficulty, std::ostream& err);
// Whether there is a demo to play at all: a best run of some difficulty kept, or the shipped one.
bool demoAvailable();

// What --verify-replay exits with: the run plays as recorded, or not; the file cannot be
// replayed (damaged, or another version's); or the run cannot be checked here (no display, the
// game's files missing from the folder), which says nothing of the run.
inline constexpr int kVerifyMatches = 0;
inline constexpr int kVerifyDiffers = 1;
inline constexpr int kVerifyUnreadable = 2;
inline constexpr int kVerifyCannotCheck = 3;

// Runs `run` again without drawing or sound, and without a window: the level steps at the
// recorded screen and window sizes, as fast as the machine allows. Says what the replay came to
// (a friend's run is believed on it, records/runCheck.hpp).
replayFindings replayUnseen(const recording& run);

// The first of the game's files the folder lacks, if any: a run cannot be checked without them,
// since the play follows the pictures' sizes.
const assets::assetFile* firstMissingGameFile();

// Runs `run` again as replayUnseen does. Prints the final score, wave, lives and steps on `out`,
// then whether they and every check match the recording; returns kVerifyMatches when they do,
// kVerifyDiffers (with the first step that differs) when they do not. A folder without every one
// of the game's files is said in one line on `err` and gives kVerifyCannotCheck, before anything
// is played.
int verifyRecording(const recording& run, std::ostream& out, std::ostream& err = std::cerr);

// Plays `run` in `window` and, when it ended won or lost, the victory or defeat screen with its
// recorded score. `recorded` is when the run was played, for the viewer's corner. Keys are
// ignored but the viewer's own (P, F, Escape).
void watchRecording(sf::RenderWindow& window, const recording& run, const std::string& recorded);

// The victory or defeat screen of a run that ended with the level's `levelResult`, showing
// `ending`; nothing for a run the player left.
void showClosingScreen(sf::RenderWindow& window, int levelResult, const std::optional<runEnding>& ending);

// Plays `run` back in the game's window (its own size when it differs from the desktop's) as
// watchRecording does, then closes the window.
void replayRecording(const recording& run, const std::string& recorded = "");

}  // namespace korvane
