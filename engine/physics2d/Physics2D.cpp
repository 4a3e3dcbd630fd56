/*
 * Forwards static point queries to the 2D world of the current engine, so they need a current
 * engine to be set.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace gw {

Collider2D* Physics2D::overlapPoint(const Vec2& point) {
    return Engine::current().system<Physics2DWorld>().overlapPoint(point);
}

std::vector<Collider2D*> Physics2D::overlapPointAll(const Vec2& point) {
    return Engine::current().system<Physics2DWorld>().overlapPointAll(point);
}

}  // namespace gw
