#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace gw {

class Minimap;

// The computer opponent: a car that drives round a closed loop of waypoints (the descendants of
// `path`) at a constant torque up to its speed cap. Each physics step it turns itself and its
// front wheels toward the waypoint it is driving to, takes the next one within 10 m, and sets
// the race map's navigation target to where it is, so the map's route leads from the player to
// it. It never brakes and has no tip-over test. The race manager switches it on at the start
// signal and off when the player wins.
class aicontroller final : public Component {
    GW_COMPONENT_DECL(aicontroller)

public:
    // The first opponent controller that started, while it lives.
    static aicontroller* instance();

    float torque = 0.f;            // drive torque setting: torque × 1000 N·m a second, shared
    float maxSteeringAngle = 0.f;  // degrees, for a waypoint 90° to the side
    float targetSteerAngle = 0.f;  // degrees, this step's steering
    float turnSpeed = 0.f;         // how fast the front wheels follow it, 1/s
    float maxSpeed = 0.f;          // km/h
    float speedKPH = 0.f;          // km/h
    Ref<Rigidbody> rb;
    Vec3 _centerOfMass{0.f};                         // body coordinates
    std::vector<Ref<WheelCollider>> wheelColliders;  // 0 and 1 steer
    std::vector<Ref<Transform>> wheelMeshes;
    Ref<Transform> path;
    std::vector<Ref<Transform>> nodes;
    int32_t currentNode = 0;

    void fields(Fields& f) override;
    void validate(ValidationContext& v) const override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    // Switched off, it lets go of the motor: the car rolls out.
    void onDisable() override;

    // The waypoint advance radius: closer than this, the next waypoint is taken.
    static constexpr float kReachDistance = 10.f;  // m

private:
    static Ref<aicontroller>& registered();
    void buildNodes();
    void acceleration();
    void steering();
    void wheelSteering();
    void advance();
    void navigationTarget();

    Ref<Minimap> map_;  // found once, again only when it is gone
};

}  // namespace gw
