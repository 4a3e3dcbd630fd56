/*
 * Enters a collider into the physics scene on enable and takes it out on disable.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Entries.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace gw {

void Collider::onEnable() {
    engine().system<PhysicsWorld>().scene().addCollider(*this);
}

void Collider::onDisable() {
    if (auto* world = engine().findSystem<PhysicsWorld>()) world->scene().removeCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The entry's recorded owner takes precedence; without an entry the object tree is searched.
    if (entry_) return entry_->owner;
    return gameObject().getComponentInParent<Rigidbody>();
}

}  // namespace gw
