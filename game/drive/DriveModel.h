#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gw {

class AudioSource;
class Engine;
class FollowCamera;
class Rigidbody;
class Transform;
class ValidationContext;
class WheelCollider;

// The driving arithmetic of MachineDrive, as flat functions over the values they read, so each
// rule can be checked on its own.
//
// Wheel lists: index 0 and 1 are the front wheels, 2 onward the rear ones.
namespace drive {

using Wheels = std::vector<Ref<WheelCollider>>;

// First rear wheel.
inline constexpr size_t kRear = 2;
// |angle.z| at or beyond this counts as tipped over, unless a kind sets its own limit.
inline constexpr float kTipLimit = 0.7f;
// Game seconds between seeing a machine tipped and righting it.
inline constexpr double kRespawnWait = 3.0;

// ---- each physics step

// Motor torque of one wheel: dt × moveInput × ((speed div divisor) × 1000), the division
// truncating toward zero (so a speed below the divisor gives no torque at all).
float motorTorque(float dt, float moveInput, int32_t speed, int32_t divisor);

// Motor torque of one wheel of a car that shares its torque among its wheels: Δt × (moveInput ×
// (speed div wheels) × 1000), the bracket an integer product.
float motorTorqueOverWheels(float dt, int32_t moveInput, int32_t speed, size_t wheels);

// The speed cap: below maxSpeed (m/s) every wheel gets `torque`, above it none, and exactly at
// it each keeps what it had.
void driveWheels(const Wheels& wheels, float metresPerSecond, int32_t maxSpeed, float torque);

// The engine sound's speed ratio: km/h over the cap. The cap is compared with m/s above, so
// this reads 3.6 at the cap.
float speedRatio(float metresPerSecond, int32_t maxSpeed);

// Steer angle (degrees) of the wheels from `first` up to (not including) `last`.
void steer(const Wheels& wheels, size_t first, size_t last, float degrees);

// Brake torque of the wheels from `first` up to (not including) `last`.
void brake(const Wheels& wheels, size_t first, size_t last, int32_t torque);

// Body yaw that follows the direction of travel: +steer × rate × dt going forward, the opposite
// in reverse, none standing. Degrees, about the machine's own up axis.
float yawForwardReverse(float steerInput, float rate, float moveInput, float dt);
// Body yaw of steer × rate × dt whenever the pedal is pressed, the same way in either direction.
float yawWhileMoving(float steerInput, float rate, float moveInput, float dt);
// Turns the machine about its own up axis.
void yaw(Transform& machine, float degrees);

// ---- each frame

// Puts each wheel model on its physics wheel's world pose.
void animateWheels(const Wheels& wheels, const std::vector<Ref<Transform>>& meshes);

// World up × the machine's up. Its z is minus the x of the machine's up, so it measures a lean
// toward world ±X only.
Vec3 tilt(const Transform& machine);
bool tipped(const Vec3& angle, float limit = kTipLimit);
// The frame's tip-over test: stores the tilt in `angle`; true (after the "respawn" line) when
// the machine is tipped and no respawn is pending, so the caller starts its respawn sequence.
bool tipOverTest(const Transform& machine, Vec3& angle, bool respawnPending,
                 float limit = kTipLimit);
// The local roll beyond `degrees` either way: on its side, whichever way the machine faces.
bool rolledOver(const Transform& machine, float degrees);

// Engine pitch for a speed ratio: 0.9 below 2, else ratio / 3.
float enginePitch(float currentSpeed);
void setEnginePitch(const Ref<AudioSource>& sound, float currentSpeed);

// ---- start and respawn

// The scene's "EngineSound" object's audio source, or null.
AudioSource* findEngineSound(Engine& engine);
// Sets the body's centre of mass; names the controller in an error line when it has no body.
void setCentreOfMass(const Ref<Rigidbody>& body, const Vec3& com, const Transform& machine,
                     const char* controller);

// How a tipped machine is put back on its wheels.
enum class Righting {
    // Roll removed, pitch kept, heading turned 5° clockwise; the position stays.
    KeepPlace,
    // "spawn" logged, raised 2 m, local roll removed.
    Lift,
};
void right(Transform& machine, Righting form);

// The respawn sequence: pending for 3 s of game time, then righted if `stillTipped` says so,
// then idle again. The controller owns the sequence, so the references outlive it.
Coroutine respawnSequence(bool& respawn, std::function<bool()> stillTipped, Transform& machine,
                          Righting form);

// ---- input

// The follow camera watches a reversing machine from where it goes and a machine going forward
// (or standing) from behind its nose. Nothing happens without a camera.
void followHeading(FollowCamera* camera, float moveInput);

// ---- scene checks

// At least two wheels, one model per wheel, every entry set, and a body.
void validateDrive(ValidationContext& v, const Wheels& wheels,
                   const std::vector<Ref<Transform>>& meshes, const Ref<Rigidbody>& body);
// The "EngineSound" object that start() looks up.
void validateEngineSound(ValidationContext& v);

// While one lives, the tool parts that follow a control land on its target at once instead of
// covering a share of the way: a machine's start puts its parts where its controls start, so
// no door or arm swings into place while a level opens.
class ToolSettle {
public:
    ToolSettle();
    ~ToolSettle();
    ToolSettle(const ToolSettle&) = delete;
    ToolSettle& operator=(const ToolSettle&) = delete;
};
bool toolsSettling();

}  // namespace drive
}  // namespace gw
