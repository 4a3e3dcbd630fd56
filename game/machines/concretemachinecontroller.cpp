#include "game/machines/concretemachinecontroller.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/machines/DriveModel.h"

namespace gw {

GW_COMPONENT(concretemachinecontroller);

void concretemachinecontroller::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("moveInput", moveInput);
    f("steerInput", steerInput)("currentSpeed", currentSpeed)("brakeinput", brakeinput);
    f("speed", speed)("maxSteer", maxSteer)("brakeForce", brakeForce)("maxSpeed", maxSpeed);
    f("rb", rb)("COM", COM)("respawn", respawn)("EngineSound", EngineSound)("angle", angle);
}

void concretemachinecontroller::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    drive::validateEngineSound(v);
}

void concretemachinecontroller::start() {
    EngineSound = drive::findEngineSound(engine());
    drive::setCentreOfMass(rb, COM, transform(), "concretemachinecontroller");
}

void concretemachinecontroller::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void concretemachinecontroller::update() {
    wheelsAnimateFunc();
    if (drive::tipOverTest(transform(), angle, respawn)) startCoroutine(respawnVehicle());
    drive::setEnginePitch(EngineSound, currentSpeed);
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void concretemachinecontroller::onDisable() {
    respawn = false;
}

void concretemachinecontroller::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void concretemachinecontroller::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void concretemachinecontroller::breakInputFunc(int b) {
    brakeinput = b;
}

void concretemachinecontroller::accelerationFunc() {
    const float v = drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput,
                                      speed, kTorqueDivisor, maxSpeed);
    currentSpeed = drive::speedRatio(v, maxSpeed);
}

void concretemachinecontroller::steerFunc() {
    const float degrees = drive::yawForwardReverse(steerInput, static_cast<float>(maxSteer),
                                                   moveInput, Time::deltaTime());
    drive::yaw(transform(), degrees);
}

void concretemachinecontroller::breakFunc() {
    drive::brake(wheelsCoillider, 0, brakeinput * brakeForce);
}

void concretemachinecontroller::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

Coroutine concretemachinecontroller::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return drive::tipped(angle); }, transform(), drive::Righting::KeepPlace);
}

void concretemachinecontroller::methods(Methods& m) {
    using C = concretemachinecontroller;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
}

}  // namespace gw
