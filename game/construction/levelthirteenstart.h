#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// Wrecked-car level (index 12): shows the wrecked car at the start of the level.
class levelthirteenstart final : public Component {
    GW_COMPONENT_DECL(levelthirteenstart)

public:
    Ref<GameObject> destroycarModel;

    void fields(Fields& f) override { f("destroycarModel", destroycarModel); }
    void start() override;
};

}  // namespace gw
