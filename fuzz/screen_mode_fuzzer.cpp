// Feeds arbitrary bytes to the screen mode file's reader: it must read a mode or name a problem,
// never crash, hang or read out of bounds, whatever a damaged or hostile data/screen-mode holds.
// A mode it reads must write to text that reads back as the same mode.
#include "app/screenModeFile.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream stream(text);
    const korvane::screenModeReading reading = korvane::readScreenMode(stream);
    if (!reading.problem) {
        std::istringstream written(korvane::writeScreenMode(reading.mode));
        const korvane::screenModeReading again = korvane::readScreenMode(written);
        if (again.problem || !(again.mode == reading.mode)) std::abort();
    }
    if (reading.problem && !(reading.mode == korvane::screenMode{})) std::abort();
    return 0;
}
