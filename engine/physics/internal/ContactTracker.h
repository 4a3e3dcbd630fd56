#pragma once

#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace gw {
class Collider;
}

namespace gw::physics_detail {

class PhysicsBody;
struct ColliderEntry;

// A pair of colliders that started or stopped touching in the last step. Side a has the
// lower collider id.
struct ContactEvent {
    bool trigger = false;
    bool enter = false;
    Ref<Collider> a, b;
    uint32_t idA = 0, idB = 0;
    Vec3 velocityA{0.f}, velocityB{0.f};  // before the step
    std::vector<ContactPoint> pointsOnA;  // normals toward a (enter of a collision only)
};

// Tells, after each step, which collider pairs began and ended touching. A pair is one entry
// however many points or manifolds join it, so an object resting in a trigger enters once.
class ContactTracker {
public:
    // Reads the dispatcher's manifolds and appends what changed since the last call.
    void update(btDispatcher& dispatcher, std::vector<ContactEvent>& out);
    // Drops every pair of a collider that left the world, without an exit.
    void forget(uint32_t colliderId);

private:
    struct Touch {
        uint64_t key;
        uint32_t order;
        const btPersistentManifold* manifold;
        ColliderEntry* a;
        ColliderEntry* b;
        bool aIsBody0;  // side a is the manifold's first body
        bool trigger;
    };
    // Colliders leave through forget(), so the pointers here are always of live colliders.
    struct Pair {
        uint64_t key;
        Collider* a;
        Collider* b;
        bool trigger;
    };

    void collect(btDispatcher& dispatcher);
    ContactEvent enterOf(size_t firstTouch) const;
    static ContactEvent exitOf(const Pair& pair);

    std::vector<Touch> touches_;
    std::vector<Pair> pairs_;  // touching after the last update, sorted by key
    std::vector<Pair> next_;
};

}  // namespace gw::physics_detail
