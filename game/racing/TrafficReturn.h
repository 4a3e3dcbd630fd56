#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// The end of a traffic lane: a trigger volume that puts a traffic car entering it back at the
// lane's start, facing along the lane, so the cars that push ever forward keep rolling down
// their stretch of road instead of piling up at its end. Its speed goes with it.
class TrafficReturn final : public Component {
    GW_COMPONENT_DECL(TrafficReturn)

public:
    Ref<Transform> start;  // where the lane begins, facing along it

    void fields(Fields& f) override;
    void validate(ValidationContext& v) const override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
