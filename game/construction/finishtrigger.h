#pragma once

#include "engine/core/Component.h"

namespace gw {

// Broken-stone level (index 13): counts the broken stones tipped into its volume, 5 % each,
// and finishes the level with the twentieth.
class finishtrigger final : public Component {
    GW_COMPONENT_DECL(finishtrigger)

public:
    void onTriggerEnter(Collider& other) override;

    static constexpr int32_t kStones = 20;
};

}  // namespace gw
