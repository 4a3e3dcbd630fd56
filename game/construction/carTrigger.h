#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace gw {

// Wrecked-car level (index 11), on the wrecked car: the grip crane's hook takes it (the bar at
// position 9 rises from 0.6 to 0.8), and laid on the truck's load bed it shows as the wreck on
// the truck (1.0) and finishes the level 3 s later.
class carTrigger final : public Component {
    GW_COMPONENT_DECL(carTrigger)

public:
    void onTriggerEnter(Collider& other) override;

    static constexpr int kCarBar = 9;
    static constexpr float kBarStep = 0.2f;

private:
    Coroutine finish();
};

}  // namespace gw
