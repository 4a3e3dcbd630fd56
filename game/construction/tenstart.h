#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// Tree level (index 9): its tool sliders stay hidden until the crane needs them.
class tenstart final : public Component {
    GW_COMPONENT_DECL(tenstart)

public:
    Ref<GameObject> sliders;

    void fields(Fields& f) override { f("sliders", sliders); }
    void start() override;
};

}  // namespace gw
