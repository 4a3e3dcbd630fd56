/*
 * Registers a collider with the 2D scene while it is enabled and tests points against its outline.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/internal/Box2DScene.h"

namespace gw {

void Collider2D::onEnable() {
    engine().system<Physics2DWorld>().scene().add(*this);
}

void Collider2D::onDisable() {
    // During teardown the world may already be gone, leaving nothing to unregister from.
    if (auto* world = engine().findSystem<Physics2DWorld>()) world->scene().remove(*this);
}

bool Collider2D::overlapPoint(const Vec2& point) const {
    return entry_ && engine().system<Physics2DWorld>().scene().contains(*entry_, point);
}

}  // namespace gw
