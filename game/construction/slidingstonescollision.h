#pragma once

#include "engine/core/Component.h"

namespace gw {

// Crane level (index 7), on each loose rock: the crane's bucket takes the rock when it runs
// into it (up to five rocks a load); during the tutorial the highlight moves on to the
// arm-up button.
class slidingstonescollision final : public Component {
    GW_COMPONENT_DECL(slidingstonescollision)

public:
    void onCollisionEnter(const Collision& collision) override;

    static constexpr int32_t kMostRocks = 4;  // rocks already taken that still allow one more
};

}  // namespace gw
