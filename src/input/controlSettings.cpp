#include "input/controlSettings.hpp"

namespace korvane {

namespace {

controlSettings& inForce() {
    static controlSettings controls;
    return controls;
}

}  // namespace

const controlSettings& controlsInForce() { return inForce(); }

void useControls(const controlSettings& controls) { inForce() = controls; }

}  // namespace korvane
