#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/physics/internal/Entries.h"

namespace gw {
class Rigidbody;
class Transform;
}  // namespace gw

namespace gw::physics_detail {

class PhysicsScene;
class VehicleRig;

// What a Rigidbody's Bullet body was last given; compared every step to pick up edits.
struct BodySettings {
    float mass = 0.f;
    float drag = 0.f;
    float angularDrag = 0.f;
    bool useGravity = true;
    bool kinematic = false;
    Vec3 centerOfMass{0.f};
    bool automatic = true;
    bool operator==(const BodySettings&) const = default;
};

// One Bullet rigid body and the colliders it carries. A Body is a Rigidbody with the solid
// colliders of its object and children (one shape, or a compound of several); a Static or a
// Trigger stands for one collider on its own (triggers are always separate objects, so one
// body can carry both solid parts and trigger volumes).
class PhysicsBody {
public:
    enum class Role { Body, Static, Trigger };

    PhysicsBody(PhysicsScene& scene, Role role, Transform& transform);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Body: builds the Bullet body from the rigidbody's settings and colliders, keeping the
    // pose and motion it has.
    void rebuild();
    // Static or trigger: builds the body of its one collider. `moving` makes it kinematic,
    // for volumes that follow a body or that code moves around.
    void buildStandalone(bool moving);
    // Body: follows colliders that moved within it; false when only a rebuild will do.
    bool updateChildPoses();

    // Pose of the carrying object (the body's frame without the centre-of-mass shift).
    btTransform objectPose() const { return bt->getWorldTransform() * offset.inverse(); }
    // Places the body where its object now stands.
    void teleportToObject();
    void setDamping(float dt);
    void applyGravitySetting();

    bool dynamic() const { return role == Role::Body && !applied.kinematic; }
    bool moving() const { return bt && !bt->isStaticObject(); }
    ColliderEntry* entryAt(int childIndex) const;
    void addToWorld();
    void removeFromWorld();
    void updateLayerMask();

    PhysicsScene& scene;
    Role role;
    Transform* transform;
    Rigidbody* rigidbody = nullptr;         // Body only
    Rigidbody* owner = nullptr;             // the Rigidbody its colliders move with (Body: itself)
    std::vector<ColliderEntry*> colliders;  // in child order
    std::vector<WheelEntry*> wheels;
    std::unique_ptr<btRigidBody> bt;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;  // a body with no solid collider
    // Shapes of colliders that left, kept until the body is rebuilt without them.
    std::vector<std::unique_ptr<ShapeHolder>> retired;
    btTransform offset = btTransform::getIdentity();  // object frame -> Bullet body frame
    uint32_t layerMask = 1u;
    uint64_t order = 0;  // statics and triggers: when it was placed, for syncing in that order
    BodySettings applied;
    float appliedDt = 0.f;
    bool dirty = true;
    bool inWorld = false;
    bool carried = false;     // rides with its parent in this step
    bool childMoved = false;  // a collider moved within the body
    uint64_t seenOwn = 0;     // the transform's version after our last write or read
    uint64_t seenParent = 0;  // the newest version among its parents, likewise
    Vec3 preVelocity{0.f};    // before the step, for the contacts' relative velocity
    std::unique_ptr<VehicleRig> vehicle;
    bool wheelsDirty = false;

private:
    void computeChildPoses();
    Vec3 centroid() const;
    btCollisionShape* assembleShape(const Vec3& com, btVector3& inertia, float mass);
};

}  // namespace gw::physics_detail
