#pragma once
// A friend's run offered on a card (a file, or the clipboard's text on the Scores tab): read,
// replayed here without drawing and kept among the friends' runs only if the replay ends as the
// run says. `korvane --share-run FILE` and `korvane --add-run FILE` are the command line's way.

#include "language/phrase.hpp"
#include "records/runBoard.hpp"

#include <ctime>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The exit status of --add-run, and how a card offered on the Scores tab fared.
enum addRunStatus : int {
    kRunKept = 0,         // believed and kept (or kept already)
    kRunNotBelieved = 1,  // its replay does not end as it says
    kCardUnreadable = 2,  // no card, a damaged, cut or oversized one, or another version's
    kRunNotKept = 3,      // believed, but not to be ranked (practice, unfinished, no point, below the ten)
    kRunNotChecked = 4,   // not replayed here (no display, the game's files missing): nothing said of it
};

struct addRunVerdict {
    addRunStatus status = kRunKept;
    phrase line;                  // what became of it, in one line
    std::optional<boardRun> run;  // the run as kept
};

// Reads the card in `text`, replays its run and keeps it on the board in `friends` when it
// holds. `now` tells which days' runs are still kept. Problems with the board's files are said
// on `err`.
addRunVerdict addFriendRun(std::string_view text, const boardFiles& friends, std::time_t now, std::ostream& err);

// --add-run: the card in the file at `path` (a card file, or a text file holding the card line),
// its verdict printed on `out`; returns the exit status.
int addRunFromFile(const std::filesystem::path& path, std::ostream& out, std::ostream& err);

// --share-run: the card of the recording at `path`, written in the player's documents folder;
// prints its path and the card line on `out`, or one line on `err`. Returns 0, or 2 when the
// recording cannot be shared.
int shareRunFromFile(const std::filesystem::path& path, std::ostream& out, std::ostream& err);

}  // namespace korvane
