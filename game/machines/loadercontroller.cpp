#include "game/machines/loadercontroller.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/machines/DriveModel.h"

namespace gw {

GW_COMPONENT(loadercontroller);

void loadercontroller::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("moveInput", moveInput);
    f("steerInput", steerInput)("currentSpeed", currentSpeed)("brakeinput", brakeinput);
    f("speed", speed)("maxSteer", maxSteer)("brakeForce", brakeForce)("maxSpeed", maxSpeed);
    f("rb", rb)("COM", COM)("respawn", respawn)("EngineSound", EngineSound)("angle", angle);
}

void loadercontroller::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    drive::validateEngineSound(v);
}

void loadercontroller::start() {
    EngineSound = drive::findEngineSound(engine());
    drive::setCentreOfMass(rb, COM, transform(), "loadercontroller");
}

void loadercontroller::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void loadercontroller::update() {
    wheelsAnimateFunc();
    if (drive::tipOverTest(transform(), angle, respawn)) startCoroutine(respawnVehicle());
    drive::setEnginePitch(EngineSound, currentSpeed);
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void loadercontroller::onDisable() {
    respawn = false;
}

void loadercontroller::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void loadercontroller::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void loadercontroller::breakInputFunc(int b) {
    brakeinput = b;
}

void loadercontroller::accelerationFunc() {
    const float v = drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput,
                                      speed, kTorqueDivisor, maxSpeed);
    currentSpeed = drive::speedRatio(v, maxSpeed);
}

void loadercontroller::steerFunc() {
    drive::steer(wheelsCoillider, 0, drive::kRear, steerInput * static_cast<float>(maxSteer));
}

void loadercontroller::breakFunc() {
    drive::brake(wheelsCoillider, drive::kRear, brakeinput * brakeForce);
}

void loadercontroller::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

Coroutine loadercontroller::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return drive::tipped(angle); }, transform(), drive::Righting::KeepPlace);
}

void loadercontroller::methods(Methods& m) {
    using C = loadercontroller;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
}

}  // namespace gw
