// Feeds arbitrary bytes to the settings reader: it must answer true or false and never crash,
// hang or read out of bounds, whatever a damaged or hostile options.xml holds.
#include "app/settings.hpp"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    korvane::opstruct record;
    korvane::opstruct::readOptions(record, stream);
    return 0;
}
