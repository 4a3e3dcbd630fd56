#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

// The wheel loader: front-wheel steering and rear brakes; no tool of its own.
class loadercontroller final : public MachineDrive {
    GW_COMPONENT_DECL(loadercontroller)

public:
    loadercontroller();

    void fields(Fields& f) override;
};

}  // namespace gw
