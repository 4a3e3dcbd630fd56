#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// Roller level (index 17): shows its road roller at the start of the level.
class eghteenstart final : public Component {
    GW_COMPONENT_DECL(eghteenstart)

public:
    Ref<GameObject> roller;

    void fields(Fields& f) override { f("roller", roller); }
    void start() override;
};

}  // namespace gw
