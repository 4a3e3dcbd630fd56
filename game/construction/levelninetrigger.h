#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// Grip-crane level (index 8): won when the grip crane reaches its parking spot.
class levelninetrigger final : public Component {
    GW_COMPONENT_DECL(levelninetrigger)

public:
    Ref<GameObject> parking;

    void fields(Fields& f) override { f("parking", parking); }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
