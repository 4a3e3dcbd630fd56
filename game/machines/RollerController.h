#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

class AudioSource;
class Rigidbody;
class WheelCollider;

// The road roller: front-wheel steering and brakes on every wheel (drum included).
class RollerController final : public Component {
    GW_COMPONENT_DECL(RollerController)

public:
    static constexpr int32_t kTorqueDivisor = 3;

    std::vector<Ref<WheelCollider>> wheelsCoillider;
    std::vector<Ref<Transform>> wheelMeshes;
    float moveInput = 0.f;
    float steerInput = 0.f;
    float currentSpeed = 0.f;
    int32_t brakeinput = 0;
    int32_t speed = 0;
    int32_t maxSteer = 0;
    int32_t brakeForce = 0;
    int32_t maxSpeed = 0;
    Ref<Rigidbody> rb;
    Vec3 COM{0.f};
    bool respawn = false;
    Ref<AudioSource> EngineSound;
    Vec3 angle{0.f};

    void fields(Fields& f) override;
    // The operations the on-screen controls call (wired in the scene).
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onDisable() override;

    void moveInputFunc(int m);
    void steerInputFunc(int s);
    void breakInputFunc(int b);

    void accelerationFunc();
    void steerFunc();
    void breakFunc();
    void wheelsAnimateFunc();
    Coroutine respawnVehicle();
};

}  // namespace gw
