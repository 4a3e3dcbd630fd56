#pragma once

#include <cstdint>

#include "game/drive/DriveModel.h"

namespace gw {

// What one kind of machine or car does differently from the others, fixed by its class (each
// controller passes its own to MachineDrive). Scene files never set these; the values a scene
// sets (speed, maxSpeed, maxSteer, brakeForce, turn, ...) and the run-time state live in the
// component. The defaults are the truck's drive, from which the other kinds differ.
struct DriveSettings {
    // ---- motor torque, each physics step
    enum class Torque {
        // Δt × moveInput × ((speed div torqueDivisor) × 1000) below the speed cap.
        SpeedOverDivisor,
        // Δt × (moveInput × (speed div number of wheels) × 1000) below the speed cap.
        SpeedOverWheels,
        // Δt × constantTorque on every wheel, whatever the pedal and the speed.
        Constant,
    };
    Torque torque = Torque::SpeedOverDivisor;
    // D of (speed div D), integer division truncating toward zero.
    int32_t torqueDivisor = 6;
    // N·m per second of physics step, for the constant form.
    float constantTorque = 0.f;

    // ---- what the pedal's state does to the body or the wheels, after the torque
    enum class Release {
        // The body's drag: 1 while the pedal is released, 0 while it is pressed.
        Drag,
        // Every wheel's damping rate: 100 while the pedal is released, 0.5 while it is pressed.
        WheelDamping,
    };
    Release release = Release::Drag;

    // ---- steering, each physics step: first the body's yaw, then the wheels
    enum class Wheels { Front, Rear, All, None };
    // Wheels that take steerInput × maxSteer degrees.
    Wheels steered = Wheels::Front;
    enum class BodyYaw {
        None,
        // +steerInput × rate × Δt going forward, the opposite in reverse, none standing.
        ForwardReverse,
        // steerInput × rate × Δt whenever the pedal is pressed, the same way in either direction.
        WhileMoving,
    };
    BodyYaw yaw = BodyYaw::None;
    // The field the yaw rate reads (degrees a second per unit of steering), and its sign.
    enum class YawRate { Turn, MaxSteer };
    YawRate yawRate = YawRate::Turn;
    float yawSign = 1.f;

    // ---- brakes, each physics step: brakeinput × brakeForce on these wheels
    Wheels braked = Wheels::Rear;
    enum class Lights {
        None,
        // Every flare in breakLights switched on at each step, braking or not.
        AlwaysOn,
        // brakeLight shown and the body's drag 2 at a brake input of exactly 1; else hidden, 0.
        WhileBraking,
    };
    Lights lights = Lights::None;

    // ---- tip-over test, each frame, and the respawn sequence it starts
    enum class TipTest {
        // |angle.z| (world up × the machine's up) at or beyond tipLimit.
        Tilt,
        // The local roll beyond rollLimit degrees either way.
        LocalRoll,
        None,
    };
    TipTest tipTest = TipTest::Tilt;
    float tipLimit = drive::kTipLimit;
    float rollLimit = 70.f;  // degrees
    drive::Righting righting = drive::Righting::KeepPlace;

    // ---- the scene's "EngineSound" loop, found at start and pitched each frame
    bool engineSound = true;
};

}  // namespace gw
