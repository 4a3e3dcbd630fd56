#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gw {

class Transform;

// Turns its object after every update so that its local +Y axis points at `target`, the rest of
// its pose following its parent: the two halves of a hydraulic ram, the barrel on one part and
// the rod on the other, each aiming at the other's mount, stay in line however the parts move.
// The turn is the smallest one from +Y, so a ram swinging in a plane stays in it.
class AimConstraint final : public Component {
    GW_COMPONENT_DECL(AimConstraint)

public:
    Ref<Transform> target;

    void fields(Fields& f) override;
    void lateUpdate() override;
    void validate(ValidationContext& v) const override;

private:
    void aim(Transform& self) const;
    // What the last turn was worked out from.
    const Transform* aimedAt_ = nullptr;
    uint64_t targetStamp_ = 0;
    uint64_t selfStamp_ = 0;
};

}  // namespace gw
