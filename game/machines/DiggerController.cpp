#include "game/machines/DiggerController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "game/machines/DriveModel.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(DiggerController);

namespace {
const Vec3 kHandleDown(7.4f, 0.f, 0.f);
const Vec3 kHandleUp(-60.f, 0.f, 0.f);
constexpr float kToolRate = 2.f;
}  // namespace

void DiggerController::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("breakLights", breakLights);
    f("moveInput", moveInput)("steerInput", steerInput)("currentSpeed", currentSpeed);
    f("brakeinput", brakeinput)("speed", speed)("maxSteer", maxSteer)("brakeForce", brakeForce);
    f("turn", turn)("maxSpeed", maxSpeed)("diggerSlider", diggerSlider);
    f("diggerHandle", diggerHandle)("rb", rb)("COM", COM)("respawn", respawn);
    f("EngineSound", EngineSound)("angle", angle);
}

void DiggerController::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    drive::validateEngineSound(v);
    tool::requirePart(v, "diggerHandle", bool(diggerHandle));
}

void DiggerController::start() {
    EngineSound = drive::findEngineSound(engine());
    drive::setCentreOfMass(rb, COM, transform(), "DiggerController");
}

void DiggerController::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void DiggerController::update() {
    wheelsAnimateFunc();
    diggerSliderFunc();
    if (drive::tipOverTest(transform(), angle, respawn)) startCoroutine(respawnVehicle());
    drive::setEnginePitch(EngineSound, currentSpeed);
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void DiggerController::onDisable() {
    respawn = false;
}

void DiggerController::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void DiggerController::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void DiggerController::breakInputFunc(int b) {
    brakeinput = b;
}

void DiggerController::accelerationFunc() {
    const float v = drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput,
                                      speed, kTorqueDivisor, maxSpeed);
    currentSpeed = drive::speedRatio(v, maxSpeed);
}

void DiggerController::steerFunc() {
    drive::yaw(transform(), drive::yawForwardReverse(steerInput, static_cast<float>(turn),
                                                     moveInput, Time::deltaTime()));
    drive::steer(wheelsCoillider, 0, drive::kRear, steerInput * static_cast<float>(maxSteer));
}

void DiggerController::breakFunc() {
    drive::brake(wheelsCoillider, drive::kRear, brakeinput * brakeForce);
    // The lamps come on with the first step and stay on, braking or not.
    for (const Ref<MeshRenderer>& flare : breakLights)
        if (flare) flare->setEnabled(true);
}

void DiggerController::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

void DiggerController::diggerSliderFunc() {
    tool::followSlider(diggerSlider, diggerHandle, kHandleDown, kHandleUp, kToolRate);
}

Coroutine DiggerController::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return drive::tipped(angle); }, transform(), drive::Righting::KeepPlace);
}

void DiggerController::methods(Methods& m) {
    using C = DiggerController;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
    m("diggerSliderFunc", &C::diggerSliderFunc);
}

}  // namespace gw
