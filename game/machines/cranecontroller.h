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

// The crane, a wheeled excavator: its chassis turns with the direction of travel at `turn`
// degrees a second and its front wheels steer as well; rear brakes. Hold buttons slew the body
// and raise or lower the arm; sliders move the second arm and the bucket. Pressing up-arm also
// moves the crane tutorial on when the arm stands raised.
class cranecontroller final : public Component {
    GW_COMPONENT_DECL(cranecontroller)

public:
    static constexpr int32_t kTorqueDivisor = 4;

    std::vector<Ref<WheelCollider>> wheelsCoillider;
    std::vector<Ref<Transform>> wheelMeshes;
    float moveInput = 0.f;
    float steerInput = 0.f;
    float currentSpeed = 0.f;
    int32_t brakeinput = 0;
    int32_t speed = 0;
    int32_t maxSpeed = 0;
    int32_t maxSteer = 0;
    int32_t brakeForce = 0;
    int32_t turn = 0;
    Ref<Slider> arm1Slider;
    Ref<Slider> bucketSlider;
    Ref<Transform> body;
    Ref<Transform> arm;
    Ref<Transform> arm1;
    Ref<Transform> bucket;
    Ref<Rigidbody> rb;
    Vec3 COM{0.f};
    bool respawn = false;
    Ref<AudioSource> EngineSound;
    Vec3 angle{0.f};
    bool leftBool = false;
    bool rightBool = false;
    bool upBool = false;
    bool downBool = false;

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
    void leftbodyBtnFunc(bool l);
    void rightbodyBtnFunc(bool r);
    void upArmBtnFunc(bool u);
    void downArmBtnFunc(bool d);
    void craneArmSliderFunc();

    void accelerationFunc();
    void steerFunc();
    void breakFunc();
    void wheelsAnimateFunc();
    void arm1SliderFunc();
    void bucketArmSliderFunc();
    Coroutine respawnVehicle();

private:
    void bodyHolds();
    void armHolds();
    void tutorialUpArmStep();
};

}  // namespace gw
