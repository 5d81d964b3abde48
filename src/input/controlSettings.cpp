#include "input/controlSettings.hpp"

#include <array>
#include <cstddef>

namespace korvane {

namespace {

struct inForceControls {
    controlSettings controls;
    controlsFileFault fault = controlsFileFault::none;
};

inForceControls& inForce() {
    static inForceControls held;
    return held;
}

// In the order of controlsFileFault.
constexpr std::array<const char*, 3> kFaultLines{{
    "",
    "\n\nYour controls file is damaged: the defaults are in force.",
    "\n\nControls file from a newer Korvane: the defaults are in force.",
}};

}  // namespace

const controlSettings& controlsInForce() { return inForce().controls; }

controlsFileFault controlsFileFaultInForce() { return inForce().fault; }

void useControls(const controlSettings& controls, controlsFileFault fault) { inForce() = {controls, fault}; }

std::string controlsFileFaultLine(controlsFileFault fault) { return kFaultLines[static_cast<std::size_t>(fault)]; }

}  // namespace korvane
