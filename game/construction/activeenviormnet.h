#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// Switches its environment on when created, before any start runs in the scene.
class activeenviormnet final : public Component {
    GW_COMPONENT_DECL(activeenviormnet)

public:
    Ref<GameObject> enviorment;

    void fields(Fields& f) override { f("enviorment", enviorment); }
    void awake() override;
};

}  // namespace gw
