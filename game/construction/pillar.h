#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

// Bridge level (index 20), at the pillar: under a fade the grip crane takes the pillar on its
// hook, is set on its marker and, 2 s later, drives on toward the bridge site.
class pillar final : public Component {
    GW_COMPONENT_DECL(pillar)

public:
    Ref<GameObject> Vposition;
    Ref<GameObject> pilar;  // the pillar lying on the ground
    Ref<GameObject> parking;
    bool once = false;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

private:
    Coroutine handBack();
};

}  // namespace gw
