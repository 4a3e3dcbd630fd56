#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

// The road roller: front-wheel steering and brakes on every wheel (drum included).
class RollerController final : public MachineDrive {
    GW_COMPONENT_DECL(RollerController)

public:
    RollerController();

    void fields(Fields& f) override;
};

}  // namespace gw
