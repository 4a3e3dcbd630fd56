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

// The forklift: front-wheel steering, rear brakes, no engine sound, a fork carriage raised and
// lowered by a slider. It counts as tipped over when its local roll passes 70° either way (on
// its side, whichever way it faces), and is righted where it lies 3 s later if still so.
class forkLifterController final : public Component {
    GW_COMPONENT_DECL(forkLifterController)

public:
    static constexpr int32_t kTorqueDivisor = 4;
    static constexpr float kRollLimit = 70.f;  // degrees of local roll, either way

    std::vector<Ref<WheelCollider>> wheelsCoillider;
    std::vector<Ref<Transform>> wheelMeshes;
    float moveInput = 0.f;
    float steerInput = 0.f;
    int32_t brakeinput = 0;
    int32_t speed = 0;
    int32_t maxSteer = 0;
    int32_t brakeForce = 0;
    int32_t maxSpeed = 0;
    Ref<Slider> lifterSlider;
    Ref<Transform> lifter;
    Ref<Rigidbody> rb;
    Vec3 COM{0.f};
    bool respawn = false;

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
    void lifterPositi0nFunc();
    Coroutine respawnVehicle();

    // Local roll beyond kRollLimit either way.
    bool rolledOver() const;
};

}  // namespace gw
