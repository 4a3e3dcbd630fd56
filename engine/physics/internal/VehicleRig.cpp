/*
 * Runs the wheels of one chassis on Bullet's ray-cast vehicle and turns the results into wheel
 * poses. rebuild makes one Bullet wheel per chassis wheel in the same order, and the step methods
 * pair them by that index. beforeStep writes settings, steering and the forces from wheelDrive,
 * the world's step then runs the attached vehicle, and afterStep reads back suspension and contact
 * to update spin and pose. The world holds a plain pointer to an attached vehicle, so attach must
 * take it out before the vehicle is replaced or destroyed.
 */
#include "engine/physics/internal/VehicleRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsBody.h"
#include "engine/physics/internal/PhysicsScene.h"
#include "engine/physics/internal/QueryFilters.h"

namespace gw::physics_detail {

namespace {

// Grip of a tyre: the sideways impulse may reach kFrictionSlip × the wheel's load (Bullet
// lets the forward one reach twice that).
constexpr float kFrictionSlip = 1.2f;
// How much of the sideways tyre force rolls the body about its centre of mass (1 = all of
// it, applied at the ground); less keeps tall machines on their wheels in turns.
constexpr float kRollInfluence = 0.5f;
constexpr float kMaxSuspensionForce = 1e8f;  // N, no cap in practice
// Floors the radius, since both the drive forces and the spin are divided by it.
constexpr float kMinRadius = 0.01f;          // m
constexpr float kMinWheelMass = 0.1f;        // kg
constexpr float kTwoPi = 6.2831853f;

const btVector3 kDown(0, -1, 0);
const btVector3 kAxle(-1, 0, 0);  // Bullet's wheel axle: forward comes out as up × axle = +z

btVector3 headingIn(const btQuaternion& wheelAxes, float steer) {
    return quatRotate(wheelAxes * btQuaternion(btVector3(0, 1, 0), steer), btVector3(0, 0, 1));
}

}  // namespace

// Bullet applies a wheel's brake only while its engine force is zero, so at most one result is
// nonzero and braking under power is folded into the force. With radius 0.3 m, dt 0.02 s and no
// damping, a 300 N·m motor gives 1000 N: a 90 N·m brake leaves 700 N of drive, while a 450 N·m
// brake (1500 N) gives no drive and a 10 N·s impulse.
WheelDrive wheelDrive(float motorTorque, float brakeTorque, float dampingRate, float radius,
                      float forwardSpeed, float dt) {
    const float r = std::max(radius, kMinRadius);
    const float motor = motorTorque / r;
    const float brake = std::max(brakeTorque, 0.f) / r;
    // Spin is speed / r, and turning the resisting torque into a force divides by r again, hence r
    // squared.
    const float resist = std::max(dampingRate, 0.f) * std::abs(forwardSpeed) / (r * r);
    WheelDrive d;
    if (motor == 0.f) {
        d.brakeImpulse = (brake + resist) * dt;
    } else if (brake >= std::abs(motor)) {
        d.brakeImpulse = (brake - std::abs(motor) + resist) * dt;
    } else {
        // The brake works against the motor, but the resistance works against the actual travel,
        // so it adds to the force when the wheel rolls against its motor.
        d.engineForce = motor - std::copysign(brake, motor) - std::copysign(resist, forwardSpeed);
    }
    return d;
}

VehicleRig::VehicleRig(PhysicsScene& scene, PhysicsBody& chassis)
    : scene_(scene), chassis_(chassis) {}

VehicleRig::~VehicleRig() {
    attach(false);
}

void VehicleRig::attach(bool on) {
    // Adding and removing stay paired because a call that changes nothing, or comes before the
    // first rebuild, returns here.
    if (on == attached_ || !vehicle_) return;
    if (on)
        scene_.world().addAction(vehicle_.get());
    else
        scene_.world().removeAction(vehicle_.get());
    attached_ = on;
}

void VehicleRig::rebuild() {
    attach(false);
    QueryFilter filter;
    filter.layers = &scene_.layers();
    filter.triggers = false;
    filter.skipOwner = chassis_.rigidbody;
    filter.asLayer = chassis_.transform->gameObject().layer();
    raycaster_ = std::make_unique<VehicleRaycaster>(scene_.world(), filter);
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis_.bt.get(), raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);
    for (const WheelEntry* w : chassis_.wheels) {
        const float r = std::max(w->wheel->radius, kMinRadius);
        const float rest = std::max(w->wheel->suspensionDistance, 0.f);
        // The zero mount point only fills the slot; placeWheel sets the real one below.
        vehicle_->addWheel(btVector3(0, 0, 0), kDown, kAxle, rest, r, tuning, false);
    }
    for (size_t i = 0; i < chassis_.wheels.size(); ++i) placeWheel(int(i), *chassis_.wheels[i]);
    // Starts each suspension at its rest length, so a wheel can be posed before any ray has been
    // cast.
    vehicle_->resetSuspension();
}

void VehicleRig::placeWheel(int index, const WheelEntry& entry) {
    btWheelInfo& info = vehicle_->getWheelInfo(index);
    // Bullet's chassis frame is the object's frame moved to the centre of mass.
    info.m_chassisConnectionPointCS = chassis_.offset.inverse() * entry.top;
    info.m_wheelDirectionCS = quatRotate(entry.rotation, kDown);
    info.m_wheelAxleCS = quatRotate(entry.rotation, kAxle);
}

float VehicleRig::forwardSpeed(int index, const btVector3& heading) const {
    const btRigidBody& body = *chassis_.bt;
    const btWheelInfo& info = vehicle_->getWheelInfo(index);
    const btVector3 top = body.getCenterOfMassTransform() * info.m_chassisConnectionPointCS;
    // Bullet takes the point relative to the centre of mass, in world axes. The body's turning is
    // included, so outer wheels run faster in a bend.
    return body.getVelocityInLocalPoint(top - body.getCenterOfMassPosition()).dot(heading);
}

void VehicleRig::beforeStep(float dt) {
    attach(chassis_.dynamic());
    if (!attached_) return;
    raycaster_->beginStep();
    // Bullet multiplies spring and damper by the chassis mass again: 30000 N/m on 1500 kg is
    // passed as 20. The floor prevents a division by zero.
    const float mass = std::max(chassis_.applied.mass, 1e-3f);
    const btMatrix3x3& basis = chassis_.bt->getCenterOfMassTransform().getBasis();
    for (size_t i = 0; i < chassis_.wheels.size(); ++i) {
        const WheelEntry& entry = *chassis_.wheels[i];
        const WheelCollider& w = *entry.wheel;
        const int index = int(i);
        placeWheel(index, entry);
        btWheelInfo& info = vehicle_->getWheelInfo(index);
        const float steer = w.steerAngle * kDegToRad;
        info.m_wheelsRadius = std::max(w.radius, kMinRadius);
        info.m_suspensionRestLength1 = std::max(w.suspensionDistance, 0.f);
        // Bullet takes the travel in centimetres. A rest length of 0.3 m gives 30, which lets the
        // wheel be pushed up all the way to its mount point.
        info.m_maxSuspensionTravelCm = info.m_suspensionRestLength1 * 100.f;
        // Bullet's spring and damper are per kilogram of chassis.
        info.m_suspensionStiffness = std::max(w.spring, 0.f) / mass;
        info.m_wheelsDampingCompression = std::max(w.damper, 0.f) / mass;
        info.m_wheelsDampingRelaxation = info.m_wheelsDampingCompression;
        info.m_frictionSlip = kFrictionSlip;
        info.m_rollInfluence = kRollInfluence;
        info.m_maxSuspensionForce = kMaxSuspensionForce;
        info.m_steering = steer;
        const btVector3 heading = basis * headingIn(entry.rotation, steer);
        const WheelDrive d = wheelDrive(w.motorTorque, w.brakeTorque, w.wheelDampingRate,
                                        info.m_wheelsRadius, forwardSpeed(index, heading), dt);
        info.m_engineForce = d.engineForce;
        info.m_brake = d.brakeImpulse;
    }
}

void VehicleRig::afterStep(float dt) {
    if (raycaster_) raycaster_->endStep();
    const btTransform& chassis = chassis_.bt->getCenterOfMassTransform();
    const btQuaternion chassisRotation = chassis.getRotation();
    for (size_t i = 0; i < chassis_.wheels.size(); ++i) {
        const WheelEntry& entry = *chassis_.wheels[i];
        WheelCollider& w = *entry.wheel;
        const int index = int(i);
        const btWheelInfo& info = vehicle_->getWheelInfo(index);
        const float r = info.m_wheelsRadius;
        const btVector3 heading = chassis.getBasis() * headingIn(entry.rotation, info.m_steering);
        // A frozen machine keeps its wheels where they were, standing still.
        w.grounded_ = attached_ && info.m_raycastInfo.m_isInContact;
        if (!attached_) {
            w.spin_ = 0.f;
        } else if (w.grounded_) {
            // A wheel on the ground rolls without slip: 15 m/s at radius 0.3 m is 50 rad/s,
            // whatever the motor does.
            w.spin_ = forwardSpeed(index, heading) / r;
        } else {
            // In the air the wheel turns under its own torques and inertia.
            const float inertia = 0.5f * std::max(w.mass, kMinWheelMass) * r * r;
            w.spin_ += (w.motorTorque - std::max(w.wheelDampingRate, 0.f) * w.spin_) / inertia * dt;
            // The brake can stop the spin but not reverse it: with a step of 2 rad/s, a spin of 5
            // drops to 3 and one of 1.5 becomes 0.
            const float brakeStep = std::max(w.brakeTorque, 0.f) / inertia * dt;
            w.spin_ =
                std::abs(w.spin_) <= brakeStep ? 0.f : w.spin_ - std::copysign(brakeStep, w.spin_);
        }
        // fmod keeps the sign of its input, so backward rolling gives a negative angle that the
        // next line lifts into 0..2π.
        w.spinAngle_ = std::fmod(w.spinAngle_ + w.spin_ * dt, kTwoPi);
        if (w.spinAngle_ < 0.f) w.spinAngle_ += kTwoPi;
        const btVector3 top = chassis * info.m_chassisConnectionPointCS;
        const btVector3 down = chassis.getBasis() * info.m_wheelDirectionCS;
        // Applied from right to left: roll about the axle, steer about the wheel's up axis, then
        // the wheel's mounting and the chassis rotation. Another order would tilt the axle as the
        // wheel rolls.
        const btQuaternion turn = chassisRotation * entry.rotation *
                                  btQuaternion(btVector3(0, 1, 0), info.m_steering) *
                                  btQuaternion(btVector3(1, 0, 0), w.spinAngle_);
        w.posePosition_ = toGlm(top + down * info.m_raycastInfo.m_suspensionLength);
        w.poseRotation_ = glm::normalize(toGlm(turn));
        w.posed_ = true;
    }
}

}  // namespace gw::physics_detail
