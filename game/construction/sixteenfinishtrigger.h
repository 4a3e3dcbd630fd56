#pragma once

#include "engine/core/Component.h"

namespace gw {

// Sand-thrower level (index 15): won when the sand thrower reaches this goal.
class sixteenfinishtrigger final : public Component {
    GW_COMPONENT_DECL(sixteenfinishtrigger)

public:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
