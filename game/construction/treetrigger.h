#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace gw {

// Tree level (index 9), the delivery spot: each carried tree laid here counts 50 % (once per
// pick-up); the second finishes the level 3 s later.
class treetrigger final : public Component {
    GW_COMPONENT_DECL(treetrigger)

public:
    void onTriggerEnter(Collider& other) override;

    static constexpr int32_t kTrees = 2;
    static constexpr float kBarStep = 0.5f;

private:
    Coroutine finish();
};

}  // namespace gw
