// Feeds arbitrary bytes to the controls file's reader: it must read controls or name a problem,
// never crash, hang or read out of bounds, whatever a damaged or hostile data/controls holds.
// Controls it reads can be played with, and write to text that reads back as the same controls.
#include "input/controlsFile.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream stream(text);
    const korvane::controlsReading reading = korvane::readControls(stream);
    if (!reading.problem) {
        if (reading.controls.bindings.problem()) std::abort();
        std::istringstream written(korvane::writeControls(reading.controls));
        const korvane::controlsReading again = korvane::readControls(written);
        if (again.problem || !(again.controls == reading.controls)) std::abort();
    }
    if (reading.problem && !(reading.controls == korvane::controlSettings{})) std::abort();
    return 0;
}
