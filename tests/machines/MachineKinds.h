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

namespace gw {
class AudioSource;
class Component;
class gamemanager;
}  // namespace gw

namespace gw::test {

inline constexpr double kStep = 0.02;  // one frame per physics step

// What the steering, brake and righting columns of the controller table say.
enum class WheelSteer { Front, Rear, None };
enum class BodyYaw { None, ForwardReverseTurn, ForwardReverseMaxSteer, WhileMovingMinusTurn };
enum class Brakes { Rear, All };

// One controller's fields and operations, reached without knowing its class.
struct DriveProbe {
    Component* controller = nullptr;
    std::function<void(int)> move, steer, brake;
    std::vector<Ref<WheelCollider>>* wheels = nullptr;
    std::vector<Ref<Transform>>* wheelMeshes = nullptr;
    Ref<Rigidbody>* rb = nullptr;
    Vec3* com = nullptr;
    int32_t* speed = nullptr;
    int32_t* maxSpeed = nullptr;
    int32_t* maxSteer = nullptr;
    int32_t* brakeForce = nullptr;
    int32_t* turn = nullptr;  // null where the class has none
    bool* respawn = nullptr;
    Ref<AudioSource>* engineSound = nullptr;  // null where the class has none
};

// One row of the controller table, with the prefab that carries the controller.
struct MachineKind {
    std::string controller;
    std::string prefab;  // under assets/
    int32_t divisor = 0;
    WheelSteer wheelSteer = WheelSteer::Front;
    BodyYaw yaw = BodyYaw::None;
    Brakes brakes = Brakes::Rear;
    bool liftsWhenRighting = false;  // the truck's form; every other machine rights in place
    // Adds the controller to an object, or finds it on one.
    std::function<DriveProbe(GameObject&)> add;
    std::function<DriveProbe(GameObject&)> find;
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
    DriveProbe probe;
};
Rig addRig(Engine& engine, const MachineKind& kind);

// A construction manager that registers itself but never starts a level, with a follow camera.
gamemanager* addManager(Engine& engine);

// Lines of the log that read exactly `text`.
int linesReading(const LogCapture& log, std::string_view text);

// Heading of an object in degrees, -180..180, 0 along +Z and positive to the right.
float heading(const Transform& t);

}  // namespace gw::test
