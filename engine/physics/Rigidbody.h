#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

namespace physics_detail {
class PhysicsBody;
class PhysicsScene;
}  // namespace physics_detail

// How addForce and addTorque treat their argument.
enum class ForceMode {
    Force,           // N (N·m): spread over the next physics step, scaled by mass
    Acceleration,    // m/s² (rad/s²): over the next step, whatever the mass
    Impulse,         // N·s (N·m·s): at once, scaled by mass
    VelocityChange,  // m/s (rad/s): at once, whatever the mass
};

// A body the physics world moves: it carries the colliders of its object and of its children
// (down to the next Rigidbody). Settings are plain fields that take effect at the next physics
// step; the motion (velocity, forces) goes through the member functions.
//
// Moving the object's transform by code teleports the body, keeping its velocity. A kinematic
// body is frozen where it is and then follows its transform, pushing what is in its way (a
// move of more than 2 m or 60° in one step is a jump instead); releasing it makes it dynamic
// again, at rest where it stands. A dynamic body whose parent moves (a hook carrying it) rides
// along for as long as the parent keeps moving.
class Rigidbody final : public Component {
    GW_COMPONENT_DECL(Rigidbody)

public:
    float mass = 1.f;           // kg
    float drag = 0.f;           // linear damping, 1/s: velocity *= 1 / (1 + drag × dt) each step
    float angularDrag = 0.05f;  // the same for the spin
    bool useGravity = true;
    bool isKinematic = false;
    // Centre of mass in body coordinates (the object's rotated frame, m). While
    // automaticCenterOfMass is set the world keeps the colliders' centroid here; writing a new
    // value clears the flag, as setCenterOfMass does (a non-zero value present when the body
    // is first built counts as written).
    Vec3 centerOfMass{0.f};
    bool automaticCenterOfMass = true;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void setCenterOfMass(const Vec3& local);
    void resetCenterOfMass() { automaticCenterOfMass = true; }
    Vec3 worldCenterOfMass() const;

    // Velocity of the centre of mass, m/s, and spin, rad/s, in world axes.
    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& w);

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // A force given in the body's own axes.
    void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // A force at a world position: it also turns the body about its centre of mass.
    void addForceAtPosition(const Vec3& force, const Vec3& position,
                            ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();
    void sleep();

private:
    friend class physics_detail::PhysicsScene;
    friend class physics_detail::PhysicsBody;

    void applyLinear(const Vec3& amount, ForceMode mode);
    void applyAngular(const Vec3& amount, ForceMode mode);

    physics_detail::PhysicsBody* body_ = nullptr;
    // Forces and torques gathered for the next step, N and N·m.
    Vec3 pendingForce_{0.f};
    Vec3 pendingTorque_{0.f};
    // Motion set while the body does not exist yet (its object inactive).
    Vec3 pendingVelocity_{0.f};
    Vec3 pendingAngularVelocity_{0.f};
};

}  // namespace gw
