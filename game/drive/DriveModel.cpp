/*
 * Holds the driving rules that machine controllers share: torque, steering, braking, turning,
 * wheel models, engine sound, tipping over and set-up checks. The functions work on the wheels,
 * transforms and bodies passed to them. For a tipped machine, tipOverTest reports the fall and
 * respawnSequence waits and then calls right. Only the settling flag near the end is kept here
 * between calls.
 */
#include "game/drive/DriveModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/ValidationContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace gw::drive {

namespace {
// Degrees a righted machine's heading turns, clockwise seen from above.
constexpr float kRightingTurn = 5.f;
// Metres the lift form raises a machine before it levels it.
constexpr float kRightingLift = 2.f;
constexpr float kMsToKmh = 3.6f;
}  // namespace

// For example, speed 50 with divisor 4 gives 12 * 1000, not 12500; with input 1 and dt 0.02 the
// torque is 240. A speed smaller than the divisor gives no torque at all.
float motorTorque(float dt, float moveInput, int32_t speed, int32_t divisor) {
    if (divisor == 0) return 0.f;
    // C++ integer division truncates toward zero, as the torque setting expects.
    return dt * moveInput * static_cast<float>((speed / divisor) * 1000);
}

// Divides by the number of wheels, with the same truncation. The product is formed in 32-bit
// integers before dt scales it, so it has to fit in that range.
float motorTorqueOverWheels(float dt, int32_t moveInput, int32_t speed, size_t wheels) {
    if (wheels == 0) return 0.f;
    const auto n = static_cast<int32_t>(wheels);
    return dt * static_cast<float>(moveInput * (speed / n) * 1000);
}

void driveWheels(const Wheels& wheels, float metresPerSecond, int32_t maxSpeed, float torque) {
    const auto cap = static_cast<float>(maxSpeed);
    for (const Ref<WheelCollider>& w : wheels) {
        if (!w) continue;
        // Both comparisons are strict, so at exactly the cap a wheel keeps the torque it already
        // has.
        if (metresPerSecond < cap)
            w->motorTorque = torque;
        else if (metresPerSecond > cap)
            w->motorTorque = 0.f;
    }
}

// Takes maxSpeed as km/h, unlike driveWheels, which compares it with metres per second directly.
// At 5 m/s and maxSpeed 36 the result is 18 / 36 = 0.5. maxSpeed must not be zero.
float speedRatio(float metresPerSecond, int32_t maxSpeed) {
    return metresPerSecond * kMsToKmh / static_cast<float>(maxSpeed);
}

// Covers the wheels from first up to but not including last, and a last beyond the list is cut to
// its size.
void steer(const Wheels& wheels, size_t first, size_t last, float degrees) {
    for (size_t i = first; i < std::min(last, wheels.size()); ++i)
        if (wheels[i]) wheels[i]->steerAngle = degrees;
}

void brake(const Wheels& wheels, size_t first, size_t last, int32_t torque) {
    for (size_t i = first; i < std::min(last, wheels.size()); ++i)
        if (wheels[i]) wheels[i]->brakeTorque = static_cast<float>(torque);
}

// Reverses the turn when backing up, as a car does: steer 1 at rate 50 and dt 0.02 gives 1 degree
// forward and -1 in reverse. A machine without move input does not turn.
float yawForwardReverse(float steerInput, float rate, float moveInput, float dt) {
    if (moveInput > 0.f) return steerInput * rate * dt;
    if (moveInput < 0.f) return -steerInput * rate * dt;
    return 0.f;
}

// Unlike yawForwardReverse, turns the same way in both driving directions.
float yawWhileMoving(float steerInput, float rate, float moveInput, float dt) {
    return moveInput != 0.f ? steerInput * rate * dt : 0.f;
}

void yaw(Transform& machine, float degrees) {
    if (degrees != 0.f) machine.rotate(Vec3(0.f, degrees, 0.f));
}

void animateWheels(const Wheels& wheels, const std::vector<Ref<Transform>>& meshes) {
    // Pairs wheel and model by index and stops at the shorter list, so unequal lists do not read
    // out of range.
    const size_t n = std::min(wheels.size(), meshes.size());
    for (size_t i = 0; i < n; ++i) {
        if (!wheels[i] || !meshes[i]) continue;
        Vec3 position;
        Quat rotation;
        wheels[i]->getWorldPose(position, rotation);
        meshes[i]->setPositionAndRotation(position, rotation);
    }
}

// The product is (up.z, 0, -up.x), zero for an upright machine. Its length is the sine of the
// lean, so it grows up to 90 degrees and shrinks again beyond that.
Vec3 tilt(const Transform& machine) {
    return glm::cross(Vec3(0.f, 1.f, 0.f), machine.up());
}

// The limit is compared with a sine, not with degrees: 0.5 matches a 30 degree lean along the
// world x axis. Reaching the limit exactly counts as tipped.
bool tipped(const Vec3& angle, float limit) {
    return angle.z >= limit || angle.z <= -limit;
}

bool tipOverTest(const Transform& machine, Vec3& angle, bool respawnPending, float limit) {
    // Written before the early return, so the caller gets the current tilt even when the answer is
    // false.
    angle = tilt(machine);
    if (respawnPending || !tipped(angle, limit)) return false;
    Log::info("respawn");
    return true;
}

bool rolledOver(const Transform& machine, float degrees) {
    // Euler angles wrap round, so a roll of 350 has to be read as -10; otherwise a slight lean
    // would count as rolled over.
    const float roll = deltaAngle(0.f, machine.localEulerAngles().z);
    return std::abs(roll) > degrees;
}

// Below 2 the pitch holds at 0.9. From there it follows the speed, so 2 gives about 0.67, 3 gives
// 1 and 6 gives 2.
float enginePitch(float currentSpeed) {
    return currentSpeed < 2.f ? 0.9f : currentSpeed / 3.f;
}

void setEnginePitch(const Ref<AudioSource>& sound, float currentSpeed) {
    if (sound) sound->setPitch(enginePitch(currentSpeed));
}

AudioSource* findEngineSound(Engine& engine) {
    GameObject* o = engine.find("EngineSound");
    return o ? o->getComponent<AudioSource>() : nullptr;
}

void setCentreOfMass(const Ref<Rigidbody>& body, const Vec3& com, const Transform& machine,
                     const char* controller) {
    if (!body) {
        Log::error(machine.gameObject().path() + ": " + controller + ".rb is not set");
        return;
    }
    body->setCenterOfMass(com);
}

// Both forms clear the roll and keep the pitch. KeepPlace works on world angles and also turns the
// heading; the other form lifts the machine first and works on local angles.
void right(Transform& machine, Righting form) {
    if (form == Righting::KeepPlace) {
        const Vec3 e = machine.eulerAngles();
        machine.setEulerAngles(Vec3(e.x, e.y + kRightingTurn, 0.f));
        return;
    }
    Log::info("spawn");
    machine.setPosition(machine.position() + Vec3(0.f, kRightingLift, 0.f));
    const Vec3 e = machine.localEulerAngles();
    machine.setLocalEulerAngles(Vec3(e.x, e.y, 0.f));
}

// The flag and the machine are held by reference across the wait, so both must outlive the
// coroutine. While the flag is true, a caller that passes it to tipOverTest as respawnPending gets
// no second report.
Coroutine respawnSequence(bool& respawn, std::function<bool()> stillTipped, Transform& machine,
                          Righting form) {
    respawn = true;
    co_await WaitForSeconds(kRespawnWait);
    // Tested again after the wait, so a machine that has come back onto its wheels by itself is
    // left alone.
    if (stillTipped()) right(machine, form);
    respawn = false;
}

void followHeading(FollowCamera* camera, float moveInput) {
    if (!camera) return;
    // Zero input counts as forward, so the camera leaves the reverse mode as soon as the input is
    // let go.
    camera->setHeadingMode(moveInput < 0.f ? HeadingMode::PositionDelta
                                           : HeadingMode::TargetForward);
}

// Reports each fault it finds instead of stopping at the first, so one run lists all the entries
// to set.
void validateDrive(ValidationContext& v, const Wheels& wheels,
                   const std::vector<Ref<Transform>>& meshes, const Ref<Rigidbody>& body) {
    if (wheels.size() < 2) v.fault("wheelsCoillider", "a machine needs at least two wheels");
    if (meshes.size() != wheels.size())
        v.fault("wheelMeshes", "one wheel model per wheel: " + std::to_string(meshes.size()) +
                                   " models for " + std::to_string(wheels.size()) + " wheels");
    for (size_t i = 0; i < wheels.size(); ++i)
        if (!wheels[i]) v.fault("wheelsCoillider", "entry " + std::to_string(i) + " is not set");
    for (size_t i = 0; i < meshes.size(); ++i)
        if (!meshes[i]) v.fault("wheelMeshes", "entry " + std::to_string(i) + " is not set");
    if (!body) v.fault("rb", "the machine's physics body is not set");
}

void validateEngineSound(ValidationContext& v) {
    v.requireNamed("EngineSound", "EngineSound");
}

namespace {
// A single flag, not a count: the first ToolSettle to end clears it, so their lifetimes must not
// overlap.
bool settling = false;
}  // namespace

// toolsSettling is true from here until the object is destroyed, so the scope that holds it marks
// the settling period.
ToolSettle::ToolSettle() {
    settling = true;
}

ToolSettle::~ToolSettle() {
    settling = false;
}

bool toolsSettling() {
    return settling;
}

}  // namespace gw::drive
