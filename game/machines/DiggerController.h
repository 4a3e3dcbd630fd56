#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

class AudioSource;
class MeshRenderer;
class Rigidbody;
class Slider;
class WheelCollider;

// The digger: its body turns with the direction of travel at `turn` degrees a second and its
// front wheels steer as well; rear brakes; brake lights that are on from the first step; an
// arm handle lowered and raised by a slider.
class DiggerController final : public Component {
    GW_COMPONENT_DECL(DiggerController)

public:
    static constexpr int32_t kTorqueDivisor = 4;

    std::vector<Ref<WheelCollider>> wheelsCoillider;
    std::vector<Ref<Transform>> wheelMeshes;
    std::vector<Ref<MeshRenderer>> breakLights;  // the lamps' glowing flares
    float moveInput = 0.f;
    float steerInput = 0.f;
    float currentSpeed = 0.f;
    int32_t brakeinput = 0;
    int32_t speed = 0;
    int32_t maxSteer = 0;
    int32_t brakeForce = 0;
    int32_t turn = 0;
    int32_t maxSpeed = 0;
    Ref<Slider> diggerSlider;
    Ref<Transform> diggerHandle;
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
    void diggerSliderFunc();
    Coroutine respawnVehicle();
};

}  // namespace gw
