/*
 * Packs the capsule's centre, radius, full height and axis index into a ShapeDesc.
 */
#include "engine/physics/CapsuleCollider.h"

namespace gw {

GW_COMPONENT(CapsuleCollider);

ShapeDesc CapsuleCollider::shape() const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Capsule;
    d.center = center;
    d.radius = radius;
    d.height = height;
    d.axis = direction;
    return d;
}

}  // namespace gw
