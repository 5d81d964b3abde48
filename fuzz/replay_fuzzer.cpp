// Feeds arbitrary bytes to the recording reader: it must read a recording or refuse it with a
// reason, and never crash, hang or read out of bounds, whatever a damaged or hostile file holds.
// A recording it reads must write back to text it reads again as the same recording, and the
// reason it refuses one is printable, whatever bytes of the file it quotes.
#include "records/recording.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    const korvane::recordingReading reading = korvane::readRecording(stream, "1.0");
    if (reading.run) {
        const std::string written = korvane::writeRecording(*reading.run);
        std::istringstream again(written);
        const korvane::recordingReading reread = korvane::readRecording(again, "1.0");
        if (!reread.run || korvane::writeRecording(*reread.run) != written) std::abort();
    } else if (reading.problem.empty() ||
               std::any_of(reading.problem.begin(), reading.problem.end(), [](char c) { return c < ' ' || c > '~'; })) {
        std::abort();
    }
    return 0;
}
