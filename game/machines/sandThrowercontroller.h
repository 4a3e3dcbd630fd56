#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

// The sand thrower: front-wheel steering and rear brakes; the level scripts lower its speed
// cap while it spreads sand and asphalt.
class sandThrowercontroller final : public MachineDrive {
    GW_COMPONENT_DECL(sandThrowercontroller)

public:
    sandThrowercontroller();

    void fields(Fields& f) override;
};

}  // namespace gw
