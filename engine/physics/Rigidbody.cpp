/*
 * Connects the body component to its Bullet counterpart. Enabling registers it with the physics
 * scene, and built() fetches the Bullet body for the other methods. Velocities are read from and
 * written to that body, or to pending values while there is none. The add methods end in
 * applyLinear() and applyAngular(), which either collect force and torque or change the velocity
 * at once.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsBody.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace gw {

GW_COMPONENT(Rigidbody);

using physics_detail::toBt;
using physics_detail::toGlm;

namespace {

// The Bullet body, built now if it is still waiting for the next step.
btRigidBody* built(physics_detail::PhysicsBody* body) {
    if (!body) return nullptr;
    // Flushing lets a call made before the first step act on a real body. Callers still test the
    // result for null.
    if (!body->bt) body->scene.flush();
    return body->bt.get();
}

}  // namespace

void Rigidbody::fields(Fields& f) {
    f("mass", mass)("drag", drag)("angularDrag", angularDrag)("useGravity", useGravity);
    f("isKinematic", isKinematic)("centerOfMass", centerOfMass);
    f("automaticCenterOfMass", automaticCenterOfMass);
}

void Rigidbody::onEnable() {
    engine().system<PhysicsWorld>().scene().addRigidbody(*this);
}

void Rigidbody::onDisable() {
    if (auto* world = engine().findSystem<PhysicsWorld>()) world->scene().removeRigidbody(*this);
}

void Rigidbody::setCenterOfMass(const Vec3& local) {
    centerOfMass = local;
    // Switched off along with the new point, so that the two fields do not contradict each other.
    automaticCenterOfMass = false;
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* b = built(body_)) return toGlm(b->getCenterOfMassPosition());
    // Without a Bullet body the point comes from the field, rotated and moved but not scaled.
    return transform().position() + transform().rotation() * centerOfMass;
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = built(body_)) return toGlm(b->getLinearVelocity());
    return pendingVelocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    btRigidBody* b = built(body_);
    if (!b) {
        // Kept here meanwhile, and velocity() reports it as long as there is no Bullet body.
        pendingVelocity_ = v;
        return;
    }
    if (isKinematic) return;
    b->setLinearVelocity(toBt(v));
    // Bullet does not wake a sleeping body when its velocity is set, so it would stay put without
    // this.
    b->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = built(body_)) return toGlm(b->getAngularVelocity());
    return pendingAngularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    btRigidBody* b = built(body_);
    if (!b) {
        pendingAngularVelocity_ = w;
        return;
    }
    if (isKinematic) return;
    b->setAngularVelocity(toBt(w));
    b->activate(true);
}

// Force and Acceleration add up in pendingForce_, while the other two modes change the velocity
// immediately. With mass 2, an amount of 10 adds 10 or 20 to the force, or 5 (Impulse) or 10
// (VelocityChange) to the velocity.
void Rigidbody::applyLinear(const Vec3& amount, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += amount;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += amount * mass;
            break;
        case ForceMode::Impulse:
            setVelocity(velocity() + amount / mass);
            break;
        case ForceMode::VelocityChange:
            setVelocity(velocity() + amount);
            break;
    }
    if (btRigidBody* b = built(body_)) b->activate(true);
}

void Rigidbody::applyAngular(const Vec3& amount, ForceMode mode) {
    if (isKinematic) return;
    // Acceleration and Impulse need the inertia that Bullet holds, so without a body they change
    // nothing.
    btRigidBody* b = built(body_);
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += amount;
            break;
        case ForceMode::Acceleration:
            // An angular acceleration whatever the inertia: torque = I × α, in world axes.
            if (b) pendingTorque_ += toGlm(b->getInvInertiaTensorWorld().inverse() * toBt(amount));
            break;
        case ForceMode::Impulse:
            // The inverse inertia turns an angular impulse into a change of angular velocity.
            if (b)
                setAngularVelocity(angularVelocity() +
                                   toGlm(b->getInvInertiaTensorWorld() * toBt(amount)));
            break;
        case ForceMode::VelocityChange:
            setAngularVelocity(angularVelocity() + amount);
            break;
    }
    if (b) b->activate(true);
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    applyLinear(force, mode);
}

void Rigidbody::addRelativeForce(const Vec3& force, ForceMode mode) {
    applyLinear(transform().rotation() * force, mode);
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    applyLinear(force, mode);
    // The lever arm starts at the centre of mass, so a force through it adds no spin. A force of
    // (0, 0, 10) applied 2 m along +X from it gives a torque of (0, -20, 0).
    applyAngular(glm::cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
    applyAngular(torque, mode);
}

bool Rigidbody::isSleeping() const {
    const btRigidBody* b = built(body_);
    // Without a Bullet body the answer is false.
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (btRigidBody* b = built(body_)) b->activate(true);
}

void Rigidbody::sleep() {
    btRigidBody* b = built(body_);
    // Bullet ignores the state change for bodies that may not deactivate; going on would stop them
    // without putting them to sleep.
    if (!b || b->getActivationState() == DISABLE_DEACTIVATION) return;
    // Cleared first, so that the body does not resume its old motion when woken.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
}

}  // namespace gw
