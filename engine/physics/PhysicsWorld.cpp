/*
 * Forwards simulation steps, settings and queries to the PhysicsScene it owns. It holds no physics
 * state beyond that pointer, so behaviour is changed in the scene, not here.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/internal/PhysicsScene.h"

namespace gw {

PhysicsWorld::PhysicsWorld(Engine& engine)
    : scene_(std::make_unique<physics_detail::PhysicsScene>(engine)) {}

// Defined here, where PhysicsScene is a complete type, because unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// The engine argument goes unused, since the scene received its engine on construction.
void PhysicsWorld::physicsStep(Engine&, float dt) {
    scene_->step(dt);
}

Vec3 PhysicsWorld::gravity() const {
    return scene_->gravity();
}

void PhysicsWorld::setGravity(const Vec3& g) {
    scene_->setGravity(g);
}

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    scene_->setLayerIgnored(layerA, layerB, ignore);
}

bool PhysicsWorld::getIgnoreLayerCollision(int layerA, int layerB) const {
    return scene_->layers().ignored(layerA, layerB);
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                           float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    // The scene takes `hit` last, so the arguments change order here.
    return scene_->raycast(origin, direction, maxDistance, layerMask, triggers, hit);
}

std::vector<Collider*> PhysicsWorld::overlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& rotation, uint32_t layerMask,
                                                QueryTriggers triggers) {
    return scene_->overlapBox(center, halfExtents, rotation, layerMask, triggers);
}

}  // namespace gw
