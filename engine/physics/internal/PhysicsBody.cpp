/*
 * Builds the Bullet body behind a Rigidbody with its colliders (rebuild) or behind one collider
 * standing alone (buildStandalone). Bullet places a body by its centre of mass, so offset leads
 * from the object's unscaled frame to Bullet's, and each pose set here is the object's pose times
 * offset. A rebuild runs in a fixed order: child poses, centre of mass, shape and inertia, then
 * mass, pose and motion, with the body out of the world meanwhile. Smaller changes go through
 * updateChildPoses() and teleportToObject(), which leave the body in place.
 */
#include "engine/physics/internal/PhysicsBody.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsScene.h"
#include "engine/physics/internal/VehicleRig.h"

namespace gw::physics_detail {

namespace {

// Bullet multiplies the two sides' friction; this gives 0.6 for a pair, a usual default.
const float kFriction = std::sqrt(0.6f);
constexpr float kLinearSleep = 0.1f;   // m/s
constexpr float kAngularSleep = 0.1f;  // rad/s
constexpr float kMinMass = 1e-3f;      // kg

// The Bullet damping factor d that gives velocity *= 1 / (1 + drag × dt) per step: Bullet
// scales by (1 - d)^dt.
float dampingFactor(float drag, float dt) {
    // Also keeps -1 / dt below from dividing by zero.
    if (drag <= 0.f || dt <= 0.f) return 0.f;
    // Example: drag 1 and dt 0.02 give d = 1 - 1.02^-50, about 0.63, and (1 - d)^0.02 is then 1 /
    // 1.02.
    const float d = 1.f - std::pow(1.f + drag * dt, -1.f / dt);
    return std::fmin(std::fmax(d, 0.f), 1.f);
}

// Adds a child's inertia, given in its own axes, to a tensor about the body's centre of mass.
void addInertia(btMatrix3x3& sum, const btVector3& local, const btTransform& child, float m) {
    const btMatrix3x3& r = child.getBasis();
    btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
    // R × D × Rᵀ turns the diagonal tensor from the child's axes into the body's.
    btMatrix3x3 rotated = r * diag * r.transpose();
    const btVector3& d = child.getOrigin();
    const float dd = d.dot(d);
    // Parallel axis theorem: 2 kg sitting 3 m along x add nothing about x and 18 kg·m² about y and
    // z. The child's origin must therefore be measured from the centre of mass.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) rotated[i][j] += m * ((i == j ? dd : 0.f) - d[i] * d[j]);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) sum[i][j] += rotated[i][j];
}

// Compares |w| with 1 because q and -q are the same rotation; the squared length allows an offset
// of 0.01 mm.
bool nearlyIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-10f &&
           std::abs(std::abs(t.getRotation().w()) - 1.f) < 1e-6f;
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsScene& s, Role r, Transform& t)
    : scene(s), role(r), transform(&t) {}

PhysicsBody::~PhysicsBody() {
    // The vehicle goes first, while its chassis body still exists and is in the world.
    vehicle.reset();
    removeFromWorld();
}

ColliderEntry* PhysicsBody::entryAt(int childIndex) const {
    // The index is ignored for a single collider: its shape may be used without a compound, and
    // Bullet's index is then no child number.
    if (colliders.size() == 1) return colliders[0];
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= colliders.size()) return nullptr;
    // Holds because assembleShape() adds the children in the order of colliders.
    return colliders[static_cast<size_t>(childIndex)];
}

void PhysicsBody::addToWorld() {
    if (inWorld || !bt) return;
    // Pairs are decided by the scene's own filter, so every body gets the full group and mask.
    scene.world().addRigidBody(bt.get(), 1, -1);
    inWorld = true;
}

void PhysicsBody::removeFromWorld() {
    if (!inWorld) return;
    // Whatever rested on this body must not stay asleep in the air.
    scene.wakeAround(*bt);
    scene.world().removeRigidBody(bt.get());
    inWorld = false;
}

void PhysicsBody::updateLayerMask() {
    uint32_t mask = 0;
    for (const ColliderEntry* e : colliders) mask |= LayerMatrix::bit(e->layer);
    // A body without colliders takes its object's layer, so the mask is never empty.
    layerMask = mask ? mask : LayerMatrix::bit(transform->gameObject().layer());
}

// The factors depend on the step length, so they must be set again when dt changes; appliedDt
// records the one in use.
void PhysicsBody::setDamping(float dt) {
    bt->setDamping(dampingFactor(applied.drag, dt), dampingFactor(applied.angularDrag, dt));
    appliedDt = dt;
}

void PhysicsBody::applyGravitySetting() {
    if (applied.useGravity) {
        bt->setFlags(bt->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        bt->setGravity(scene.world().getGravity());
    } else {
        // Without the flag, addRigidBody() would give the body the world's gravity again.
        bt->setFlags(bt->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bt->setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsBody::computeChildPoses() {
    const btTransform toObject = poseOf(*transform).inverse();
    for (ColliderEntry* e : colliders) {
        const Transform& t = e->collider->transform();
        // transformPoint() applies the object's scale to the centre, while the frame itself
        // carries none.
        const btTransform frame = poseOf(t.transformPoint(e->applied.center), t.rotation());
        e->local = toObject * frame * e->shape->offset;
    }
}

// Mean of the shape origins weighted by volume: volume 1 at x = 0 and volume 3 at x = 4 give x =
// 3. It reads each entry's local pose, so computeChildPoses() must run first; with no volume it
// gives the object's origin.
Vec3 PhysicsBody::centroid() const {
    btVector3 sum(0, 0, 0);
    float total = 0.f;
    for (const ColliderEntry* e : colliders) {
        sum += e->local.getOrigin() * e->shape->volume;
        total += e->shape->volume;
    }
    return total > 0.f ? toGlm(sum / total) : Vec3(0.f);
}

btCollisionShape* PhysicsBody::assembleShape(const Vec3& com, btVector3& inertia, float mass) {
    compound.reset();
    if (colliders.empty()) {
        if (!placeholder) placeholder = std::make_unique<btEmptyShape>();
        // A body without colliders spins like a ball of half a metre.
        inertia = btVector3(1, 1, 1) * (0.1f * mass);
        return placeholder.get();
    }
    const btTransform toBody = translation(-toBt(com));
    // A lone collider centred on the centre of mass and not turned needs no compound around it.
    if (colliders.size() == 1 && nearlyIdentity(toBody * colliders[0]->local)) {
        btCollisionShape* shape = colliders[0]->shape->shape.get();
        shape->calculateLocalInertia(mass, inertia);
        return shape;
    }
    // Above eight children the compound keeps a bounding-box tree to search them.
    compound = std::make_unique<btCompoundShape>(colliders.size() > 8);
    float volume = 0.f;
    for (const ColliderEntry* e : colliders) volume += e->shape->volume;
    btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const ColliderEntry* e : colliders) {
        const btTransform child = toBody * e->local;
        compound->addChildShape(child, e->shape->shape.get());
        // Mass is split by volume: 8 kg over volumes 1 and 3 gives 2 kg and 6 kg. Shapes without
        // volume share it equally.
        const float share = volume > 0.f ? mass * e->shape->volume / volume
                                         : mass / static_cast<float>(colliders.size());
        btVector3 local;
        e->shape->shape->calculateLocalInertia(share, local);
        addInertia(sum, local, child, share);
    }
    // Bullet keeps principal moments only; the products of inertia are dropped.
    inertia = btVector3(sum[0][0], sum[1][1], sum[2][2]);
    return compound.get();
}

// Also serves the first build, told apart by bt being null: only then do the pending velocities
// count, and they are cleared either way.
void PhysicsBody::rebuild() {
    dirty = false;
    Rigidbody& rb = *rigidbody;
    const bool existed = bt != nullptr;
    const btTransform pose = existed ? objectPose() : poseOf(*transform);
    // A body released from kinematic starts from rest wherever code left it.
    const bool keepMotion = existed && !applied.kinematic;
    btVector3 linear = keepMotion ? bt->getLinearVelocity()
                       : existed  ? btVector3(0, 0, 0)
                                  : toBt(rb.pendingVelocity_);
    btVector3 angular = keepMotion ? bt->getAngularVelocity()
                        : existed  ? btVector3(0, 0, 0)
                                   : toBt(rb.pendingAngularVelocity_);
    // Taken before the pose changes, to correct the velocity when the centre of mass shifts: at 2
    // rad/s about y, a shift of 1 m along x adds 2 m/s along -z.
    const btVector3 oldCenter = existed ? bt->getCenterOfMassPosition() : btVector3(0, 0, 0);
    rb.pendingVelocity_ = rb.pendingAngularVelocity_ = Vec3(0.f);
    // Bullet sorts bodies into static and moving ones as they are added, so mass and flags change
    // only while this one is out.
    removeFromWorld();

    // A centre of mass given before the body first exists (by a scene file or by code) is
    // meant, even if the automatic flag was left on.
    if (!existed && rb.automaticCenterOfMass && rb.centerOfMass != Vec3(0.f))
        rb.automaticCenterOfMass = false;
    // The negated test catches NaN as well as zero and negative masses.
    if (!(rb.mass > 0.f) && (!existed || applied.mass != rb.mass)) {
        char given[32];
        std::snprintf(given, sizeof given, "%g", double(rb.mass));
        Log::warning(transform->gameObject().path() + ": Rigidbody: mass " + given +
                     " is not positive; the body moves as 0.001 kg");
    }
    BodySettings s = PhysicsScene::settingsOf(rb);
    computeChildPoses();
    // Needs the local poses just computed, and must come before the value is copied into the
    // settings.
    if (rb.automaticCenterOfMass) rb.centerOfMass = centroid();
    s.centerOfMass = rb.centerOfMass;
    const float mass = s.mass > kMinMass ? s.mass : kMinMass;

    // The old compound stays alive until Bullet lets go of it.
    std::unique_ptr<btCompoundShape> old = std::move(compound);
    btVector3 inertia;
    btCollisionShape* shape = assembleShape(s.centerOfMass, inertia, mass);
    offset = translation(toBt(s.centerOfMass));
    if (!bt) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        bt = std::make_unique<btRigidBody>(info);
        // ContactTracker finds its way from a Bullet object back to this body through this
        // pointer.
        bt->setUserPointer(this);
    } else {
        bt->setCollisionShape(shape);
    }
    old.reset();
    retired.clear();

    int flags = bt->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (s.kinematic) {
        bt->setMassProps(0.f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        linear = angular = btVector3(0, 0, 0);
    } else {
        bt->setMassProps(mass, inertia);
    }
    // Set after setMassProps(), which marks a body of zero mass as static; flags was read before
    // that, so a kinematic body ends up kinematic only.
    bt->setCollisionFlags(flags);
    bt->updateInertiaTensor();
    bt->setCenterOfMassTransform(pose * offset);
    // The new centre of mass may sit elsewhere on the spinning body.
    if (keepMotion && !s.kinematic)
        linear += angular.cross(bt->getCenterOfMassPosition() - oldCenter);
    bt->setLinearVelocity(linear);
    bt->setAngularVelocity(angular);
    bt->setFriction(kFriction);
    bt->setRestitution(0.f);
    bt->setSleepingThresholds(kLinearSleep, kAngularSleep);
    // setDamping() and applyGravitySetting() read applied, so it is stored before they run.
    applied = s;
    setDamping(scene.stepLength());
    applyGravitySetting();
    updateLayerMask();
    addToWorld();
    // A frozen body and one on wheels never fall asleep: the game drives them.
    if (s.kinematic || !wheels.empty()) {
        bt->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Bullet's ordinary state setter refuses to leave DISABLE_DEACTIVATION, so a body just
        // released from kinematic needs the forced call to be able to sleep again.
        bt->forceActivationState(ACTIVE_TAG);
        bt->activate(true);
    }
    if (!existed) {
        // Later rebuilds leave these stamps alone, so they do not mark a transform change as seen.
        seenOwn = transform->version();
        seenParent = PhysicsScene::parentStamp(*transform);
    }
    wheelsDirty = true;
}

// Moves the children inside the existing compound. False asks for a full rebuild: there is no
// compound, the number of colliders differs, or the automatic centre of mass has shifted by more
// than 1 mm. The entries' local poses may be updated even then.
bool PhysicsBody::updateChildPoses() {
    if (!compound || compound->getNumChildShapes() != static_cast<int>(colliders.size()))
        return false;
    computeChildPoses();
    if (rigidbody->automaticCenterOfMass && glm::length(centroid() - applied.centerOfMass) > 1e-3f)
        return false;
    const btTransform toBody = offset.inverse();
    // Only the last child has the compound's bounds recomputed, once for the whole batch.
    for (size_t i = 0; i < colliders.size(); ++i)
        compound->updateChildTransform(static_cast<int>(i), toBody * colliders[i]->local,
                                       i + 1 == colliders.size());
    return true;
}

void PhysicsBody::buildStandalone(bool moving) {
    // The old Bullet body is destroyed below, so it has to leave the world first.
    removeFromWorld();
    ColliderEntry& e = *colliders[0];
    const Transform& t = *transform;
    // The pose carries no scale, so the centre is scaled here: 1 m at scale 2 lies 2 m out.
    offset = translation(toBt(e.applied.center * t.lossyScale())) * e.shape->offset;
    const btTransform pose = poseOf(t) * offset;
    // Zero mass makes the body static until the flags below say otherwise.
    btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, e.shape->shape.get(),
                                                  btVector3(0, 0, 0));
    bt = std::make_unique<btRigidBody>(info);
    bt->setUserPointer(this);
    int flags = bt->getCollisionFlags();
    if (role == Role::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (moving) {
        flags =
            (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    bt->setCollisionFlags(flags);
    bt->setFriction(kFriction);
    bt->setRestitution(0.f);
    bt->setCenterOfMassTransform(pose);
    updateLayerMask();
    addToWorld();
    if (moving) bt->forceActivationState(DISABLE_DEACTIVATION);
    e.poseStamp = t.worldVersion();
    // removeFromWorld() woke the neighbours of the old place; this wakes those of the new one.
    scene.wakeAround(*bt);
}

void PhysicsBody::teleportToObject() {
    // Wakes what rested on the body before it moves away; its velocity is left untouched.
    scene.wakeAround(*bt);
    bt->setCenterOfMassTransform(poseOf(*transform) * offset);
    bt->activate(true);
}

}  // namespace gw::physics_detail
