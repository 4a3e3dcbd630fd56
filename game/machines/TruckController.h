#pragma once

#include "game/machines/TippingTruck.h"

namespace gw {

// The truck: front-wheel steering, rear brakes, a tipping body and a back door worked by two
// sliders. A tipped truck is lifted 2 m and levelled.
class TruckController final : public TippingTruck {
    GW_COMPONENT_DECL(TruckController)

public:
    TruckController();
};

}  // namespace gw
