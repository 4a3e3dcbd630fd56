#pragma once

#include "game/drive/MachineDrive.h"

namespace gw {

// The crane cutter: while it drives its body turns by steer × (−turn) degrees a second, the
// same way forward and in reverse, and its rear wheels steer; rear brakes; a cutter head whose
// tween the cutter button starts and pauses.
class cranecuttercontroller final : public MachineDrive {
    GW_COMPONENT_DECL(cranecuttercontroller)

public:
    cranecuttercontroller();

    Ref<GameObject> craneCutter;  // carries the cutter head's tween animation
    bool cut = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;

    void cutterBtnFunc();
};

}  // namespace gw
