#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TransformWatcher.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/Entries.h"
#include "engine/physics/internal/LayerMatrix.h"
#include "engine/physics/internal/PhysicsBody.h"

namespace gw {
class Collider;
class Component;
class Engine;
class GameObject;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace gw

namespace gw::physics_detail {

class PairFilter;

// The Bullet world behind PhysicsWorld and the bookkeeping that ties it to the scene's
// components. Enabling a component registers it; structural work (placing colliders, building
// bodies) waits for the next step or query, so a burst of changes costs one rebuild.
//
// One step: pick up edited settings and moved colliders, place what changed, move bodies that
// code moved, drive the wheels, step Bullet once by exactly dt, write the poses back (parents
// before children), pose the wheels, then report the contacts that began and ended.
class PhysicsScene final : private TransformWatcher {
public:
    explicit PhysicsScene(Engine& engine);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    void addRigidbody(Rigidbody& rb);
    void removeRigidbody(Rigidbody& rb);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addWheel(WheelCollider& w);
    void removeWheel(WheelCollider& w);

    void step(float dt);
    // Places colliders and builds bodies changed since the last step.
    void flush();

    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                 QueryTriggers triggers, RaycastHit& hit);
    std::vector<Collider*> overlapBox(const Vec3& center, const Vec3& halfExtents,
                                      const Quat& rotation, uint32_t layerMask,
                                      QueryTriggers triggers);

    Vec3 gravity() const;
    void setGravity(const Vec3& g);
    void setLayerIgnored(int a, int b, bool ignore);
    const LayerMatrix& layers() const { return layers_; }

    // For bodies, filters and vehicles.
    btDiscreteDynamicsWorld& world() { return *world_; }
    float stepLength() const { return dt_; }
    bool shouldPair(const PhysicsBody& a, const PhysicsBody& b) const;
    // Wakes the bodies overlapping this object's bounds (it moved away or is going).
    void wakeAround(const btCollisionObject& object);
    // Wakes the bodies this object touches (a point in a contact manifold).
    void wakeTouching(const btCollisionObject& object);
    static BodySettings settingsOf(const Rigidbody& rb);
    // The newest version stamp among a transform's parents.
    static uint64_t parentStamp(const Transform& t);

private:
    void transformMoved(Transform& t) override;
    void pollBodies();
    void pollMoved();
    void pollColliders();
    void pollSettings(ColliderEntry& e, bool relayered);
    void pollPart(ColliderEntry& e);
    void pollWheels();
    void place(ColliderEntry& e);
    void unplace(ColliderEntry& e);
    void placeWheel(WheelEntry& w);
    void measureWheel(WheelEntry& w);
    void rebuildVehicle(PhysicsBody& b);
    void markDirty(ColliderEntry& e);
    void markSubtree(GameObject& root);
    Rigidbody* ownerOf(const Component& c) const;
    void removeStandalone(PhysicsBody* record);
    void followMove(ColliderEntry& e);
    void reAdd(PhysicsBody& b);
    void syncBodiesIn(float dt);
    void moveKinematic(PhysicsBody& b, const btTransform& to);
    void syncStandalone();
    void syncBodiesOut();
    void deliver(const std::vector<ContactEvent>& events);
    void deliverSide(const ContactEvent& ev, bool sideA);
    static bool registered(const Ref<Collider>& c, uint32_t id);
    void wakeIn(const btVector3& lo, const btVector3& hi);

    Engine& engine_;
    LayerMatrix layers_;
    float dt_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairFilter> pairFilter_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;      // rigidbodies, in order of enabling
    std::vector<std::unique_ptr<PhysicsBody>> standalone_;  // statics and triggers
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<WheelEntry>> wheels_;
    std::vector<PhysicsBody*> writeOrder_;
    // Statics and triggers stand still unless their transforms tell otherwise: the transforms
    // that moved since the last step, and the records to place where their objects now are.
    std::vector<Ref<Transform>> moved_;
    std::vector<Ref<Transform>> movedNow_;  // those being looked at
    std::vector<PhysicsBody*> toSync_;
    std::unordered_multimap<const Transform*, PhysicsBody*> standaloneOn_;
    uint64_t seenLayerChanges_ = 0;
    uint64_t seenHierarchyChanges_ = 0;
    uint64_t seenColliderEdits_ = 0;
    bool rehung_ = true;  // some transform's parent changed since the last step
    std::vector<ContactEvent> events_;
    ContactTracker contacts_;
    uint32_t nextId_ = 1;
    uint64_t nextOrder_ = 0;
    bool structureDirty_ = false;
};

}  // namespace gw::physics_detail
