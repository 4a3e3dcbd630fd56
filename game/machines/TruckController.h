#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

class AudioSource;
class Rigidbody;
class Slider;
class WheelCollider;

// The truck: front-wheel steering, rear brakes, a tipping body and a back door worked by two
// sliders. A tipped truck is lifted 2 m and levelled.
class TruckController final : public Component {
    GW_COMPONENT_DECL(TruckController)

public:
    static constexpr int32_t kTorqueDivisor = 6;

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
    Ref<Slider> backbodySLider;
    Ref<Slider> backdoorSlider;
    Ref<Transform> backbody;
    Ref<Transform> backdoor;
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
    void truckunloadingSliderFunc();
    void truckbackdoorSliderFunc();
    Coroutine respawnVehicle();
};

}  // namespace gw
