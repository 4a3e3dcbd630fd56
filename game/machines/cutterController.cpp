#include "game/machines/cutterController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/machines/DriveModel.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(cutterController);

void cutterController::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("moveInput", moveInput);
    f("steerInput", steerInput)("currentSpeed", currentSpeed)("brakeinput", brakeinput);
    f("speed", speed)("maxSteer", maxSteer)("brakeForce", brakeForce)("maxSpeed", maxSpeed);
    f("cutter", cutter)("rb", rb)("cut", cut)("respawn", respawn)("COM", COM);
    f("EngineSound", EngineSound)("angle", angle);
}

void cutterController::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    drive::validateEngineSound(v);
    tool::requirePart(v, "cutter", bool(cutter));
}

void cutterController::start() {
    EngineSound = drive::findEngineSound(engine());
    drive::setCentreOfMass(rb, COM, transform(), "cutterController");
}

void cutterController::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void cutterController::update() {
    wheelsAnimateFunc();
    if (drive::tipOverTest(transform(), angle, respawn)) startCoroutine(respawnVehicle());
    drive::setEnginePitch(EngineSound, currentSpeed);
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void cutterController::onDisable() {
    respawn = false;
}

void cutterController::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void cutterController::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void cutterController::breakInputFunc(int b) {
    brakeinput = b;
}

void cutterController::cutterBtnFunc() {
    tool::toggleTween(cut, cutter);
}

void cutterController::accelerationFunc() {
    const float v = drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput,
                                      speed, kTorqueDivisor, maxSpeed);
    currentSpeed = drive::speedRatio(v, maxSpeed);
}

void cutterController::steerFunc() {
    drive::steer(wheelsCoillider, 0, drive::kRear, steerInput * static_cast<float>(maxSteer));
}

void cutterController::breakFunc() {
    drive::brake(wheelsCoillider, drive::kRear, brakeinput * brakeForce);
}

void cutterController::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

Coroutine cutterController::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return drive::tipped(angle); }, transform(), drive::Righting::KeepPlace);
}

void cutterController::methods(Methods& m) {
    using C = cutterController;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
    m("cutterBtnFunc", &C::cutterBtnFunc);
}

}  // namespace gw
