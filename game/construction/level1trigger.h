#pragma once

#include "engine/core/Component.h"

namespace gw {

// First digger level (index 0): the level is won when the digger reaches this goal.
class level1trigger final : public Component {
    GW_COMPONENT_DECL(level1trigger)

public:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
