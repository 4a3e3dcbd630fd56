#include "game/machines/sandThrowercontroller.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/machines/DriveModel.h"

namespace gw {

GW_COMPONENT(sandThrowercontroller);

void sandThrowercontroller::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("moveInput", moveInput);
    f("steerInput", steerInput)("currentSpeed", currentSpeed)("brakeinput", brakeinput);
    f("speed", speed)("maxSteer", maxSteer)("brakeForce", brakeForce)("maxSpeed", maxSpeed);
    f("rb", rb)("COM", COM)("respawn", respawn)("EngineSound", EngineSound)("angle", angle);
}

void sandThrowercontroller::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    drive::validateEngineSound(v);
}

void sandThrowercontroller::start() {
    EngineSound = drive::findEngineSound(engine());
    drive::setCentreOfMass(rb, COM, transform(), "sandThrowercontroller");
}

void sandThrowercontroller::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void sandThrowercontroller::update() {
    wheelsAnimateFunc();
    if (drive::tipOverTest(transform(), angle, respawn)) startCoroutine(respawnVehicle());
    drive::setEnginePitch(EngineSound, currentSpeed);
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void sandThrowercontroller::onDisable() {
    respawn = false;
}

void sandThrowercontroller::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void sandThrowercontroller::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void sandThrowercontroller::breakInputFunc(int b) {
    brakeinput = b;
}

void sandThrowercontroller::accelerationFunc() {
    const float v = drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput,
                                      speed, kTorqueDivisor, maxSpeed);
    currentSpeed = drive::speedRatio(v, maxSpeed);
}

void sandThrowercontroller::steerFunc() {
    drive::steer(wheelsCoillider, 0, drive::kRear, steerInput * static_cast<float>(maxSteer));
}

void sandThrowercontroller::breakFunc() {
    drive::brake(wheelsCoillider, drive::kRear, brakeinput * brakeForce);
}

void sandThrowercontroller::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

Coroutine sandThrowercontroller::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return drive::tipped(angle); }, transform(), drive::Righting::KeepPlace);
}

void sandThrowercontroller::methods(Methods& m) {
    using C = sandThrowercontroller;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
}

}  // namespace gw
