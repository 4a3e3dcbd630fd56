#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

class Rigidbody;
class Slider;
class WheelCollider;

// The crane driller: rear-wheel steering, rear brakes, no engine sound; a drill arm lowered
// and raised by a slider and a road breaker whose tween the driller button starts and pauses.
class cranedrillercontroller final : public Component {
    GW_COMPONENT_DECL(cranedrillercontroller)

public:
    static constexpr int32_t kTorqueDivisor = 4;

    std::vector<Ref<WheelCollider>> wheelsCoillider;
    std::vector<Ref<Transform>> wheelMeshes;
    float moveInput = 0.f;
    float steerInput = 0.f;
    int32_t brakeinput = 0;
    int32_t speed = 0;
    int32_t maxSteer = 0;
    int32_t brakeForce = 0;
    int32_t maxSpeed = 0;
    Ref<Transform> craneDriller;
    Ref<GameObject> roadBreaker;  // carries the breaker's tween animation
    Ref<Slider> craneDrillSlider;
    Ref<Rigidbody> rb;
    bool drill = false;
    bool respawn = false;
    Vec3 COM{0.f};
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
    void drillerBtnFunc();

    void accelerationFunc();
    void steerFunc();
    void breakFunc();
    void wheelsAnimateFunc();
    void cranedrillSliderFunc();
    Coroutine respawnVehicle();
};

}  // namespace gw
