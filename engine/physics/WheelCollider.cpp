/*
 * Ties a wheel to the physics world: enabling registers it with the scene and disabling takes it
 * out. In between, the vehicle fills in pose, spin and ground contact, and the getters here fall
 * back to the transform hierarchy until that has happened.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Entries.h"
#include "engine/physics/internal/PhysicsBody.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace gw {

GW_COMPONENT(WheelCollider);

void WheelCollider::fields(Fields& f) {
    f("center", center)("radius", radius)("suspensionDistance", suspensionDistance);
    f("spring", spring)("damper", damper)("mass", mass)("motorTorque", motorTorque);
    f("brakeTorque", brakeTorque)("steerAngle", steerAngle)("wheelDampingRate", wheelDampingRate);
}

void WheelCollider::onEnable() {
    engine().system<PhysicsWorld>().scene().addWheel(*this);
}

void WheelCollider::onDisable() {
    // The world may be absent by now, so it is looked up without being required.
    if (auto* world = engine().findSystem<PhysicsWorld>()) world->scene().removeWheel(*this);
    // Sends getWorldPose() back to the hanging pose until a vehicle drives the wheel again.
    posed_ = false;
    grounded_ = false;
    spin_ = 0.f;
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
    if (posed_ && entry_ && entry_->body) {
        position = posePosition_;
        rotation = poseRotation_;
        return;
    }
    // Not driven yet: hanging at full travel below the top of its suspension.
    const Transform& t = transform();
    position = t.transformPoint(center) - t.up() * suspensionDistance;
    rotation = t.rotation();
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    // Once placed, the chassis body answers without a search up the parents.
    if (entry_ && entry_->body) return entry_->body->rigidbody;
    return gameObject().getComponentInParent<Rigidbody>();
}

}  // namespace gw
