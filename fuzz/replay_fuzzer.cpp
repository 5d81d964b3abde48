// Feeds arbitrary bytes to the recording reader: it must read a recording or refuse it with a
// reason, and never crash, hang or read out of bounds, whatever a damaged or hostile file holds.
// A recording it reads must write back to text it reads again as the same recording, its end
// line read alone must say the end the whole reading found, and the reason it refuses one is
// printable, whatever bytes of the file it quotes.
#include "records/recording.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream stream(text);
    const korvane::recordingReading reading = korvane::readRecording(stream, "1.0");
    std::istringstream tail(text);
    const std::optional<korvane::recordedEnd> end = korvane::recordedEnding(tail);
    if (reading.run && !(end && *end == reading.run->end)) std::abort();
    if (reading.run) {
        const std::string written = korvane::writeRecording(*reading.run);
        std::istringstream again(written);
        const korvane::recordingReading reread = korvane::readRecording(again, "1.0");
        if (!reread.run || korvane::writeRecording(*reread.run) != written) std::abort();
    } else {
        const std::string said = reading.problem.english();
        if (said.empty() || std::any_of(said.begin(), said.end(), [](char c) { return c < ' ' || c > '~'; }))
            std::abort();
    }
    return 0;
}
