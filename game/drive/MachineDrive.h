#pragma once

#include <cstdint>
#include <vector>

// Complete types of the members: every class lists some of them in its own fields().
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/drive/DriveSettings.h"

namespace gw {

class FollowCamera;

// Base of every wheeled machine and car: the drive model written once. A controller class
// passes its kind's DriveSettings, lists in fields() the members below that it has (in its
// own declared order, which is what scene files and the inspector see) and adds its tools.
//
// At start the kind's tool parts are put where their controls stand (drive::ToolSettle).
// Each physics step: accelerationFunc, steerFunc, breakFunc. Each frame: wheelsAnimateFunc,
// the kind's toolFrame, the down force, the tip-over test (which starts respawnVehicle) and the
// engine pitch. Wheel lists: index 0 and 1 are the front wheels, 2 onward the rear ones.
class MachineDrive : public Component {
public:
    // ---- set in the scene (a class lists only those it has)
    std::vector<Ref<WheelCollider>> wheelsCoillider;
    std::vector<Ref<Transform>> wheelMeshes;
    std::vector<Ref<MeshRenderer>> breakLights;  // brake-light flares (Lights::AlwaysOn)
    int32_t speed = 0;                           // torque setting; see DriveSettings::Torque
    int32_t maxSteer = 0;    // wheel angle at full steering, degrees (or a yaw rate)
    int32_t brakeForce = 0;  // brake torque per unit of brake input, N·m
    int32_t turn = 0;        // body yaw rate, degrees a second per unit of steering
    int32_t maxSpeed = 0;    // speed cap, m/s
    int32_t downForce = 0;   // pull along the car's down, N per m/s of speed
    Ref<Rigidbody> rb;
    Vec3 COM{0.f};               // centre of mass, body coordinates
    Ref<GameObject> brakeLight;  // shown while braking (Lights::WhileBraking)

    // ---- run-time state
    float moveInput = 0.f;     // pedal: positive forward, negative reverse, 0 released
    float steerInput = 0.f;    // positive steers right
    int32_t brakeinput = 0;    // 1 pressed, 0 released
    float currentSpeed = 0.f;  // km/h over the cap: the engine sound's speed ratio
    bool respawn = false;      // a respawn sequence is pending
    Ref<AudioSource> EngineSound;
    Vec3 angle{0.f};  // world up × the machine's up, from the last tip-over test

    const DriveSettings& settings() const { return settings_; }

    // The on-screen controls' operations: moveInputFunc, steerInputFunc, breakInputFunc. A
    // kind driven by something else (a car reading its race's inputs) leaves them out.
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    // A sequence cut short by deactivation must not leave the machine unable to right itself.
    void onDisable() override;

    // The pedal; the follow camera handed to this machine switches its heading with it.
    void moveInputFunc(int m);
    void steerInputFunc(int s);
    void breakInputFunc(int b);
    // Whoever runs the level hands over its follow camera (null takes it back).
    void followWith(FollowCamera* camera);

    void accelerationFunc();
    void steerFunc();
    void breakFunc();
    void wheelsAnimateFunc();
    Coroutine respawnVehicle();
    // The respawn test of the kind: tipped now (or, for Tilt, at the last stored angle).
    bool stillTipped() const;

protected:
    explicit MachineDrive(const DriveSettings& settings) : settings_(settings) {}

    // The kind's per-frame tool operations, between the wheel models and the down force.
    virtual void toolFrame() {}

    // Runs of fields that most classes list in this order: the wheel lists; the inputs and the
    // torque setting (currentSpeed among them where the kind has an engine sound); both of
    // those then maxSteer, brakeForce and maxSpeed, the truck's order up to its tools; and the
    // body after the tools.
    void wheelFields(Fields& f);
    void inputFields(Fields& f);
    void driveFields(Fields& f);
    void bodyFields(Fields& f);

private:
    float torque(float dt) const;
    void releaseFunc();
    void downForceFunc();
    void tipOverFunc();

    const DriveSettings settings_;
    float bodySpeed_ = 0.f;  // m/s, at the last physics step
    Ref<FollowCamera> followCamera_;
};

}  // namespace gw
