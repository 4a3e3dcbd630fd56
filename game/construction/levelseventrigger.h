#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// Crane level (index 6): won when the crane reaches its parking spot.
class levelseventrigger final : public Component {
    GW_COMPONENT_DECL(levelseventrigger)

public:
    Ref<GameObject> parking;

    void fields(Fields& f) override { f("parking", parking); }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
