// Feeds arbitrary bytes to the score-table reader: it must read a table or name a problem, and
// never crash, hang or read out of bounds, whatever a damaged or hostile data/scores holds. A
// table it reads must write back to text it reads again as the same table, and the problem it
// names is printable, whatever the file holds.
#include "records/scoreTable.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    const korvane::scoreReading reading = korvane::readScores(stream);
    if (!reading.problem) {
        const std::string written = korvane::writeScores(reading.table);
        std::istringstream again(written);
        const korvane::scoreReading reread = korvane::readScores(again);
        if (reread.problem || korvane::writeScores(reread.table) != written) std::abort();
    } else {
        const std::string said = reading.problem->english();
        if (std::any_of(said.begin(), said.end(), [](char c) { return c < ' ' || c > '~'; })) std::abort();
    }
    return 0;
}
