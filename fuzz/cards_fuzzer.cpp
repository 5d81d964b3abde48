// Feeds arbitrary bytes to the readers of what a friend or a damaged disk may hand the game for
// run cards: the card itself, the boards of friends' and day's runs, and the player's name file.
// Each must read its input or refuse it with a reason, never crash, hang, read out of bounds or
// inflate a card past the recording reader's bound; what it reads must write back to text it
// reads again the same.
#include "records/playerName.hpp"
#include "records/recording.hpp"
#include "records/runBoard.hpp"
#include "records/runCard.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const korvane::cardReading card = korvane::readRunCard(text, "1.0");
    if (card.recording) {
        if (card.recording->size() > korvane::kLargestRecording) std::abort();
        const korvane::cardReading again = korvane::readRunCard(korvane::makeRunCard(*card.recording), "1.0");
        if (again.recording != card.recording) std::abort();
    } else if (card.problem.empty()) {
        std::abort();
    }

    for (const char* kind : {"friends", "days"}) {
        std::istringstream stream(text);
        const korvane::boardReading board = korvane::readBoard(stream, kind);
        if (board.problem) continue;
        const std::string written = korvane::writeBoard(board.board, kind);
        std::istringstream again(written);
        const korvane::boardReading reread = korvane::readBoard(again, kind);
        if (reread.problem || korvane::writeBoard(reread.board, kind) != written) std::abort();
    }

    std::istringstream name(text);
    const korvane::nameReading reading = korvane::readPlayerName(name);
    if (reading.name && (!korvane::isPlayerName(*reading.name) || reading.problem)) std::abort();
    if (!reading.name && !reading.problem) std::abort();
    return 0;
}
