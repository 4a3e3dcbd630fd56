/*
 * Describes the circle outline from the collider's unscaled radius and offset.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace gw {

GW_COMPONENT(CircleCollider2D);

Shape2D CircleCollider2D::shape() const {
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.offset = offset;
    s.radius = radius;
    return s;
}

}  // namespace gw
