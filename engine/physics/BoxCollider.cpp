/*
 * Packs the box's centre and edge lengths into a ShapeDesc.
 */
#include "engine/physics/BoxCollider.h"

namespace gw {

GW_COMPONENT(BoxCollider);

ShapeDesc BoxCollider::shape() const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Box;
    d.center = center;
    d.size = size;
    return d;
}

}  // namespace gw
