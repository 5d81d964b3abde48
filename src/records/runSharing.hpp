#pragma once
// Sharing a run: its recording made into a card (records/runCard.hpp) that carries the player's
// name, written as a file in a folder the player can find, named for who played it, the score and
// the day: "Ada-41230-2026-12-15.korvane-run". The file holds the card line, which is also what
// goes on the clipboard.

#include "language/phrase.hpp"
#include "records/recording.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace korvane {

// The card file's name for `run`: the player's name (spaces as '_'), the score and the day it
// was played (of `played`, "YYYY-MM-DD..."; the run's own when it names one).
std::string cardFileName(const recording& run, const std::string& played);

struct sharedRun {
    std::filesystem::path file;     // the card file written
    std::string card;               // its line
    std::optional<phrase> problem;  // why the run could not be shared, in one line
};

// Makes the card of the recording at `path` and writes it in `folder`. A recording that names no
// player is shared as `name`'s, and one that says not when it was played as played when the file
// was last changed (which, for the game's own, is when the run ended).
sharedRun shareRecording(const std::filesystem::path& path, const std::string& name,
                         const std::filesystem::path& folder, const std::string& version);

}  // namespace korvane
