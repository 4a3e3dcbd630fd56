#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

class Rigidbody;
namespace physics_detail {
struct WheelEntry;
class PhysicsScene;
class VehicleRig;
}  // namespace physics_detail

// A wheel on a child object of a Rigidbody: a ray-cast suspension that holds the body up,
// drives it with `motorTorque`, brakes it and steers it. The wheel's transform position (plus
// `center`) is the top of its suspension; the wheel hangs along the object's -y up to
// `suspensionDistance` below it. The inputs are read at every physics step.
class WheelCollider final : public Component {
    GW_COMPONENT_DECL(WheelCollider)

public:
    Vec3 center{0.f};
    float radius = 0.5f;              // m
    float suspensionDistance = 0.3f;  // travel below the top, m
    float spring = 35000.f;           // N/m
    float damper = 4500.f;            // N·s/m
    float mass = 20.f;                // kg, the wheel's own spin inertia
    float motorTorque = 0.f;          // N·m, positive drives forward
    float brakeTorque = 0.f;          // N·m
    float steerAngle = 0.f;           // degrees about the object's up axis, positive to the right
    // Rolling resistance: a torque of wheelDampingRate × spin (N·m per rad/s) against the
    // wheel's turning, so a high rate slows the machine when the pedal is released.
    float wheelDampingRate = 0.25f;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    // Centre and orientation of the wheel: it follows the suspension and spins with the travel.
    void getWorldPose(Vec3& position, Quat& rotation) const;
    bool isGrounded() const { return grounded_; }
    float rpm() const { return spin_ * 9.549297f; }
    Rigidbody* attachedRigidbody() const;

private:
    friend class physics_detail::PhysicsScene;
    friend class physics_detail::VehicleRig;

    physics_detail::WheelEntry* entry_ = nullptr;
    // Filled by the vehicle after every step it drives this wheel.
    bool posed_ = false;
    bool grounded_ = false;
    Vec3 posePosition_{0.f};
    Quat poseRotation_{1.f, 0.f, 0.f, 0.f};
    float spin_ = 0.f;       // rad/s
    float spinAngle_ = 0.f;  // rad, 0..2π
};

}  // namespace gw
