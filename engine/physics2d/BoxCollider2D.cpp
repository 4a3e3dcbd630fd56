/*
 * Describes the box outline from the collider's unscaled size and offset.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace gw {

GW_COMPONENT(BoxCollider2D);

Shape2D BoxCollider2D::shape() const {
    Shape2D s;
    s.kind = Shape2D::Kind::Box;
    s.offset = offset;
    s.size = size;
    return s;
}

}  // namespace gw
