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

// The crane cutter: while it drives its body turns by steer × (−turn) degrees a second, the
// same way forward and in reverse, and its rear wheels steer; rear brakes; a cutter head whose
// tween the cutter button starts and pauses.
class cranecuttercontroller final : public Component {
    GW_COMPONENT_DECL(cranecuttercontroller)

public:
    static constexpr int32_t kTorqueDivisor = 4;

    std::vector<Ref<WheelCollider>> wheelsCoillider;
    std::vector<Ref<Transform>> wheelMeshes;
    float moveInput = 0.f;
    float steerInput = 0.f;
    float currentSpeed = 0.f;
    int32_t brakeinput = 0;
    int32_t speed = 0;
    int32_t maxSteer = 0;
    int32_t brakeForce = 0;
    int32_t turn = 0;
    int32_t maxSpeed = 0;
    Ref<GameObject> craneCutter;  // carries the cutter head's tween animation
    Ref<Rigidbody> rb;
    bool cut = false;
    bool respawn = false;
    Vec3 COM{0.f};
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
    void cutterBtnFunc();

    void accelerationFunc();
    void steerFunc();
    void breakFunc();
    void wheelsAnimateFunc();
    Coroutine respawnVehicle();
};

}  // namespace gw
