/*
 * Keeps the one set of controls the program plays with, together with the fault of the file they
 * came from. Both are replaced in one assignment, so a reader never finds new controls beside an
 * old fault.
 */
#include "input/controlSettings.hpp"
#include "language/translation.hpp"

#include <array>
#include <cstddef>

namespace korvane {

namespace {

struct inForceControls {
    controlSettings controls;
    controlsFileFault fault = controlsFileFault::none;
};

// Built on first use, so a reader that comes before useControls finds the defaults and no fault.
inForceControls& inForce() {
    static inForceControls held;
    return held;
}

// In the order of controlsFileFault.
constexpr std::array<const char*, 3> kFaultLines{{
    "",
    N_("Your controls file is damaged: the defaults are in force."),
    N_("Controls file from a newer Korvane: the defaults are in force."),
}};

}  // namespace

const controlSettings& controlsInForce() { return inForce().controls; }

controlsFileFault controlsFileFaultInForce() { return inForce().fault; }

void useControls(const controlSettings& controls, controlsFileFault fault) { inForce() = {controls, fault}; }

// The fault's number is the index into kFaultLines, so a new fault needs a line at the same
// position. The table's text is only marked for translation and is translated here, at each call.
std::string controlsFileFaultLine(controlsFileFault fault) {
    const char* line = kFaultLines[static_cast<std::size_t>(fault)];
    return *line ? "\n\n" + trUtf8(line) : std::string();
}

}  // namespace korvane
