#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

// Bridge level (index 20), the bridge site: when the grip crane brings the pillar, the bridge
// is built under a fade; the crane is free again 2 s later and the level finishes 3 s after.
class bridgetrigger final : public Component {
    GW_COMPONENT_DECL(bridgetrigger)

public:
    bool once = false;
    Ref<GameObject> bridgePillars;
    Ref<GameObject> bridgefence;
    Ref<GameObject> bridgeRoad;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

private:
    Coroutine build();
};

}  // namespace gw
