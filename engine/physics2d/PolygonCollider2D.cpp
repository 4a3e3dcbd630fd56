/*
 * Describes the polygon outline by pointing at the collider's own points, without copying them.
 */
#include "engine/physics2d/PolygonCollider2D.h"

namespace gw {

GW_COMPONENT(PolygonCollider2D);

Shape2D PolygonCollider2D::shape() const {
    Shape2D s;
    s.kind = Shape2D::Kind::Polygon;
    s.offset = offset;
    s.points = &points;
    return s;
}

}  // namespace gw
