#pragma once

#include "engine/core/Component.h"

namespace gw {

// Loader level: the level is won when the loader reaches this goal.
class leveltriger final : public Component {
    GW_COMPONENT_DECL(leveltriger)

public:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
