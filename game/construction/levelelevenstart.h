#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// Stone level (index 10): hides its controls at the start of the level.
class levelelevenstart final : public Component {
    GW_COMPONENT_DECL(levelelevenstart)

public:
    Ref<GameObject> controls;

    void fields(Fields& f) override { f("controls", controls); }
    void start() override;
};

}  // namespace gw
