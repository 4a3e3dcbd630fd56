#include "game/machines/forkLifterController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "game/machines/DriveModel.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(forkLifterController);

void forkLifterController::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("moveInput", moveInput);
    f("steerInput", steerInput)("brakeinput", brakeinput)("speed", speed)("maxSteer", maxSteer);
    f("brakeForce", brakeForce)("maxSpeed", maxSpeed)("lifterSlider", lifterSlider);
    f("lifter", lifter)("rb", rb)("COM", COM)("respawn", respawn);
}

void forkLifterController::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    tool::requirePart(v, "lifter", bool(lifter));
}

void forkLifterController::start() {
    drive::setCentreOfMass(rb, COM, transform(), "forkLifterController");
}

void forkLifterController::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void forkLifterController::update() {
    wheelsAnimateFunc();
    lifterPositi0nFunc();
    if (!respawn && rolledOver()) {
        Log::info("respawn");
        startCoroutine(respawnVehicle());
    }
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void forkLifterController::onDisable() {
    respawn = false;
}

void forkLifterController::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void forkLifterController::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void forkLifterController::breakInputFunc(int b) {
    brakeinput = b;
}

void forkLifterController::accelerationFunc() {
    drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput, speed,
                      kTorqueDivisor, maxSpeed);
}

void forkLifterController::steerFunc() {
    drive::steer(wheelsCoillider, 0, drive::kRear, steerInput * static_cast<float>(maxSteer));
}

void forkLifterController::breakFunc() {
    drive::brake(wheelsCoillider, drive::kRear, brakeinput * brakeForce);
}

void forkLifterController::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

void forkLifterController::lifterPositi0nFunc() {
    tool::liftToward(lifterSlider, lifter);
}

Coroutine forkLifterController::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return rolledOver(); }, transform(), drive::Righting::KeepPlace);
}

bool forkLifterController::rolledOver() const {
    const float roll = deltaAngle(0.f, transform().localEulerAngles().z);
    return std::abs(roll) > kRollLimit;
}

void forkLifterController::methods(Methods& m) {
    using C = forkLifterController;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
}

}  // namespace gw
