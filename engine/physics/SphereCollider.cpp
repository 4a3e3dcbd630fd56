/*
 * Describes the ball as an unscaled ShapeDesc from the fields that hasShape() compares.
 */
#include "engine/physics/SphereCollider.h"

namespace gw {

GW_COMPONENT(SphereCollider);

ShapeDesc SphereCollider::shape() const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Sphere;
    d.center = center;
    d.radius = radius;
    return d;
}

}  // namespace gw
