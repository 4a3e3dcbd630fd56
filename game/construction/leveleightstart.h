#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// Crane level (index 7), the start of its button tutorial: the crane stands frozen under a
// fixed camera, its driving controls and the touch pad hidden, and the arm-down button pulses.
class leveleightstart final : public Component {
    GW_COMPONENT_DECL(leveleightstart)

public:
    Ref<GameObject> cam;
    Ref<GameObject> craneMoveControls;

    void fields(Fields& f) override { f("cam", cam)("craneMoveControls", craneMoveControls); }
    void start() override;
};

}  // namespace gw
