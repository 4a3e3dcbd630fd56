#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace gw {

class Collider;
class Engine;
namespace physics_detail {
class PhysicsScene;
}

// The 3D physics of one engine (engine.system<PhysicsWorld>()). Each fixed step it reads what
// code changed (settings, transforms, colliders), advances the simulation by exactly one step
// of the fixed length, writes the poses back and then calls the contact hooks of both sides.
// The same inputs on the same binary give the same motion.
class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    void physicsStep(Engine& engine, float dt) override;

    Vec3 gravity() const;
    void setGravity(const Vec3& g);

    // Layers are 0..31 (GameObject::layer). Colliders on an ignored pair of layers pass
    // through each other and report nothing.
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;

    // The nearest collider along the ray within maxDistance, on a layer of layerMask.
    bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                 float maxDistance = 1e9f, uint32_t layerMask = kAllLayers,
                 QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider overlapping the box (half extents, world rotation), in a stable order.
    std::vector<Collider*> overlapBox(const Vec3& center, const Vec3& halfExtents,
                                      const Quat& rotation = Quat(1.f, 0.f, 0.f, 0.f),
                                      uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);

    physics_detail::PhysicsScene& scene() { return *scene_; }

private:
    std::unique_ptr<physics_detail::PhysicsScene> scene_;
};

}  // namespace gw
