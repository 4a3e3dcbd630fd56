#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/drive/MachineDrive.h"

namespace gw {
class gamemanager;
}  // namespace gw

namespace gw::test {

inline constexpr double kStep = 0.02;  // one frame per physics step

// What the steering, brake and righting columns of the controller table say.
enum class WheelSteer { Front, Rear, None };
enum class BodyYaw { None, ForwardReverseTurn, ForwardReverseMaxSteer, WhileMovingMinusTurn };
enum class Brakes { Rear, All };

// One row of the controller table, with the prefab that carries the controller.
struct MachineKind {
    std::string controller;
    std::string prefab;  // under assets/
    int32_t divisor = 0;
    WheelSteer wheelSteer = WheelSteer::Front;
    BodyYaw yaw = BodyYaw::None;
    Brakes brakes = Brakes::Rear;
    bool liftsWhenRighting = false;  // the truck's form; every other machine rights in place
    bool engineSound = true;         // pitches the scene's "EngineSound"
    // Adds the controller to an object.
    std::function<MachineDrive*(GameObject&)> add;
    // The kind's controller on an object, or null.
    MachineDrive* find(GameObject& object) const;
};

const std::vector<MachineKind>& machineKinds();
const MachineKind& kindOf(std::string_view controller);

// Runs the engine for `seconds` of game time, one physics step per frame.
void simulate(Engine& engine, double seconds);

// A static slab whose top face is the plane y = 0.
GameObject* addGround(Engine& engine);

// A bare four-wheeled rig for arithmetic checks: a body that gravity leaves alone, four wheels
// (front pair first), and the kind's controller on it with the given settings.
struct Rig {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    MachineDrive* drive = nullptr;
};
Rig addRig(Engine& engine, const MachineKind& kind);

// A construction manager that registers itself but never starts a level, with a follow camera.
// Its handOverMachines() reaches the machines that exist when it is called.
gamemanager* addManager(Engine& engine);

// Lines of the log that read exactly `text`.
int linesReading(const LogCapture& log, std::string_view text);

// Heading of an object in degrees, -180..180, 0 along +Z and positive to the right.
float heading(const Transform& t);

}  // namespace gw::test
