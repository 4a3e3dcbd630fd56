/*
 * Turns stored pedal, steering and brake inputs into wheel torque, wheel angles, body yaw, brake
 * torque and drag, with DriveSettings choosing the form of each rule. The input functions store
 * their values for the next physics step to read. That step also caches the body's speed, from
 * which the frame update works out the down force and the engine pitch. The frame's tip-over test
 * starts a coroutine that shares the `respawn` flag, so no second sequence starts while one is
 * pending.
 */
#include "game/drive/MachineDrive.h"

#include "engine/assets/ValidationContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/drive/DriveModel.h"

namespace gw {

namespace {
using S = DriveSettings;

// Damping rates of the WheelDamping release form.
constexpr float kPressedDamping = 0.5f;
constexpr float kReleasedDamping = 100.f;
// The body's drag while braking, in the WhileBraking lights form.
constexpr float kBrakingDrag = 2.f;

// The index range [first, last) of a wheel selection.
struct Range {
    size_t first, last;
};
// The end is exclusive: with six wheels Rear gives [2, 6) and All gives [0, 6). Front is [0, 2)
// whatever the count, which relies on the two-wheel minimum that validate() checks. None gives an
// empty range, so no wheel is touched.
Range rangeOf(S::Wheels wheels, size_t count) {
    switch (wheels) {
        case S::Wheels::Front:
            return {0, drive::kRear};
        case S::Wheels::Rear:
            return {drive::kRear, count};
        case S::Wheels::All:
            return {0, count};
        case S::Wheels::None:
            break;
    }
    return {0, 0};
}
}  // namespace

void MachineDrive::wheelFields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes);
}

void MachineDrive::inputFields(Fields& f) {
    f("moveInput", moveInput)("steerInput", steerInput);
    if (settings_.engineSound) f("currentSpeed", currentSpeed);
    f("brakeinput", brakeinput)("speed", speed);
}

void MachineDrive::driveFields(Fields& f) {
    wheelFields(f);
    inputFields(f);
    f("maxSteer", maxSteer)("brakeForce", brakeForce)("maxSpeed", maxSpeed);
}

void MachineDrive::bodyFields(Fields& f) {
    f("rb", rb)("COM", COM)("respawn", respawn)("EngineSound", EngineSound)("angle", angle);
}

void MachineDrive::methods(Methods& m) {
    m("moveInputFunc", &MachineDrive::moveInputFunc);
    m("steerInputFunc", &MachineDrive::steerInputFunc);
    m("breakInputFunc", &MachineDrive::breakInputFunc);
}

void MachineDrive::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    if (settings_.engineSound) drive::validateEngineSound(v);
}

void MachineDrive::start() {
    if (settings_.engineSound) EngineSound = drive::findEngineSound(engine());
    drive::setCentreOfMass(rb, COM, transform(), type().name.c_str());
    // Must exist before toolFrame() runs and last through it. It ends with start(), so the tools
    // ease toward their targets again in later frames.
    const drive::ToolSettle settle;
    toolFrame();
}

void MachineDrive::fixedUpdate() {
    // Has to run before breakFunc(): both may write the body's drag, and the later write is the
    // one that stands.
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void MachineDrive::update() {
    wheelsAnimateFunc();
    toolFrame();
    downForceFunc();
    tipOverFunc();
    if (settings_.engineSound) drive::setEnginePitch(EngineSound, currentSpeed);
}

void MachineDrive::onDisable() {
    respawn = false;
}

// ---------------------------------------------------------------- input

void MachineDrive::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(followCamera_.get(), moveInput);
}

void MachineDrive::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void MachineDrive::breakInputFunc(int b) {
    brakeinput = b;
}

void MachineDrive::followWith(FollowCamera* camera) {
    followCamera_ = camera;
}

// ---------------------------------------------------------------- each physics step

float MachineDrive::torque(float dt) const {
    // With speed 20, full pedal and a step of 0.02 s, a divisor of 6 gives 20 div 6 = 3, so 3000 ×
    // 0.02 = 60 N·m; shared over four wheels it is 5000 × 0.02 = 100 N·m.
    switch (settings_.torque) {
        case S::Torque::SpeedOverDivisor:
            return drive::motorTorque(dt, moveInput, speed, settings_.torqueDivisor);
        case S::Torque::SpeedOverWheels:
            return drive::motorTorqueOverWheels(dt, static_cast<int32_t>(moveInput), speed,
                                                wheelsCoillider.size());
        case S::Torque::Constant:
            break;
    }
    return dt * settings_.constantTorque;
}

void MachineDrive::accelerationFunc() {
    const float dt = Time::deltaTime();
    if (settings_.torque == S::Torque::Constant) {
        // No cap and no pedal: the torque is applied whatever the speed.
        for (const Ref<WheelCollider>& w : wheelsCoillider)
            if (w) w->motorTorque = torque(dt);
        // Leaving here keeps bodySpeed_ at its initial 0, so the down force of such a kind is
        // zero, and skips releaseFunc(), so the pedal changes neither drag nor damping.
        return;
    }
    // A length has no sign, so the cap holds in reverse too. Without a body the speed reads 0 and
    // the step ends before any torque is set.
    bodySpeed_ = rb ? glm::length(rb->velocity()) : 0.f;
    // At 8 m/s with a cap of 10 this is 28.8 / 10 = 2.88, which gives an engine pitch of 0.96.
    currentSpeed = drive::speedRatio(bodySpeed_, maxSpeed);
    if (!rb) return;
    drive::driveWheels(wheelsCoillider, bodySpeed_, maxSpeed, torque(dt));
    releaseFunc();
}

// Needs a body for the Drag form; accelerationFunc() has already returned if there is none.
void MachineDrive::releaseFunc() {
    const bool released = moveInput == 0.f;
    if (settings_.release == S::Release::Drag) {
        rb->drag = released ? 1.f : 0.f;
        return;
    }
    for (const Ref<WheelCollider>& w : wheelsCoillider)
        if (w) w->wheelDampingRate = released ? kReleasedDamping : kPressedDamping;
}

void MachineDrive::steerFunc() {
    const float dt = Time::deltaTime();
    // With turn 30, full steering and a step of 0.02 s the body yaws 0.6° a step; a yawSign of -1
    // mirrors it.
    const float rate = settings_.yawSign *
                       static_cast<float>(settings_.yawRate == S::YawRate::Turn ? turn : maxSteer);
    if (settings_.yaw == S::BodyYaw::ForwardReverse)
        drive::yaw(transform(), drive::yawForwardReverse(steerInput, rate, moveInput, dt));
    else if (settings_.yaw == S::BodyYaw::WhileMoving)
        drive::yaw(transform(), drive::yawWhileMoving(steerInput, rate, moveInput, dt));
    const Range steered = rangeOf(settings_.steered, wheelsCoillider.size());
    drive::steer(wheelsCoillider, steered.first, steered.last,
                 steerInput * static_cast<float>(maxSteer));
}

void MachineDrive::breakFunc() {
    const Range braked = rangeOf(settings_.braked, wheelsCoillider.size());
    // Written at every step, also when the product is 0, so letting go of the brake clears the
    // torque.
    drive::brake(wheelsCoillider, braked.first, braked.last, brakeinput * brakeForce);
    if (settings_.lights == S::Lights::AlwaysOn) {
        for (const Ref<MeshRenderer>& flare : breakLights)
            if (flare) flare->setEnabled(true);
    } else if (settings_.lights == S::Lights::WhileBraking) {
        const bool braking = brakeinput == 1;
        if (brakeLight) brakeLight->setActive(braking);
        // Replaces the drag releaseFunc() set earlier in the step, so in this form the brake alone
        // decides it.
        if (rb) rb->drag = braking ? kBrakingDrag : 0.f;
    }
}

// ---------------------------------------------------------------- each frame

void MachineDrive::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

void MachineDrive::downForceFunc() {
    if (downForce == 0 || !rb) return;
    // Grows with speed: a downForce of 50 at 10 m/s pushes with 500 N. The speed is the one cached
    // at the last physics step.
    rb->addForce(-transform().up() * static_cast<float>(downForce) * bodySpeed_);
}

void MachineDrive::tipOverFunc() {
    switch (settings_.tipTest) {
        case S::TipTest::Tilt:
            if (drive::tipOverTest(transform(), angle, respawn, settings_.tipLimit))
                startCoroutine(respawnVehicle());
            return;
        case S::TipTest::LocalRoll:
            // The pending check is made here because rolledOver() knows nothing of the sequence;
            // the Tilt form hands `respawn` to its test instead.
            if (respawn || !stillTipped()) return;
            Log::info("respawn");
            startCoroutine(respawnVehicle());
            return;
        case S::TipTest::None:
            return;
    }
}

bool MachineDrive::stillTipped() const {
    if (settings_.tipTest == S::TipTest::LocalRoll)
        return drive::rolledOver(transform(), settings_.rollLimit);
    return drive::tipped(angle, settings_.tipLimit);
}

Coroutine MachineDrive::respawnVehicle() {
    // The test runs after the wait, so a machine that has rolled back onto its wheels meanwhile is
    // left alone.
    return drive::respawnSequence(
        respawn, [this] { return stillTipped(); }, transform(), settings_.righting);
}

}  // namespace gw
