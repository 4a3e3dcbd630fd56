#pragma once

#include <memory>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

namespace gw::physics_detail {

class PhysicsBody;
class PhysicsScene;
class VehicleRaycaster;
struct WheelEntry;

// Drive and brake forces at one wheel's contact, from the wheel's torques.
struct WheelDrive {
    float engineForce = 0.f;   // N along the wheel's heading
    float brakeImpulse = 0.f;  // N·s, the most that may be spent stopping the wheel this step
};

// Torque becomes force through the radius; the damping rate adds a rolling resistance of
// rate × spin, and a brake stronger than the motor holds the wheel instead of pushing back.
WheelDrive wheelDrive(float motorTorque, float brakeTorque, float dampingRate, float radius,
                      float forwardSpeed, float dt);

// The wheels of one Rigidbody, on Bullet's ray-cast vehicle. The vehicle only runs while the
// body is dynamic; a frozen machine keeps its wheels but is not driven.
class VehicleRig {
public:
    VehicleRig(PhysicsScene& scene, PhysicsBody& chassis);
    ~VehicleRig();
    VehicleRig(const VehicleRig&) = delete;
    VehicleRig& operator=(const VehicleRig&) = delete;

    // Builds the wheels again after wheels or the chassis (its centre of mass) changed.
    void rebuild();
    // Hands the wheels' settings and inputs to Bullet.
    void beforeStep(float dt);
    // Reads back contact and suspension and poses and spins the wheels.
    void afterStep(float dt);

private:
    void attach(bool on);
    void placeWheel(int index, const WheelEntry& entry);
    float forwardSpeed(int index, const btVector3& heading) const;

    PhysicsScene& scene_;
    PhysicsBody& chassis_;
    std::unique_ptr<VehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    bool attached_ = false;
};

}  // namespace gw::physics_detail
