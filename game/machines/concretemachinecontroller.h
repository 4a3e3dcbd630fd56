#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

// The concrete machine: its wheels do not steer; the body turns about its own up axis at
// maxSteer degrees a second, with the direction of travel. Brakes on every wheel.
class concretemachinecontroller final : public MachineDrive {
    GW_COMPONENT_DECL(concretemachinecontroller)

public:
    concretemachinecontroller();

    void fields(Fields& f) override;
};

}  // namespace gw
