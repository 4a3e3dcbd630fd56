#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// The gate of a race lap: a trigger volume that arms each car's finish volume as the car passes
// it (the player's car, tagged "Player", arms playerfinishTrigger; the opponent, tagged
// "AICar", arms AifinishTrigger). Both finish volumes are inactive until then, so a car that
// starts beside the finish line does not finish by leaving the grid.
class activetrigger final : public Component {
    GW_COMPONENT_DECL(activetrigger)

public:
    Ref<GameObject> playerfinishTrigger;
    Ref<GameObject> AifinishTrigger;

    void fields(Fields& f) override;
    void validate(ValidationContext& v) const override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
