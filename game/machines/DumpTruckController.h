#pragma once

#include "game/machines/TippingTruck.h"

namespace gw {

// The dump truck: the truck's tools, its back door opening further; it drives on a smaller
// torque divisor and is righted where it lies.
class DumpTruckController final : public TippingTruck {
    GW_COMPONENT_DECL(DumpTruckController)

public:
    DumpTruckController();
};

}  // namespace gw
