#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

// The stone cutter: front-wheel steering, rear brakes, and a saw whose tween the cutter
// button starts and pauses.
class cutterController final : public MachineDrive {
    GW_COMPONENT_DECL(cutterController)

public:
    cutterController();

    Ref<GameObject> cutter;  // carries the saw's tween animation
    bool cut = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;

    void cutterBtnFunc();
};

}  // namespace gw
