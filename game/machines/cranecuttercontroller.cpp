#include "game/machines/cranecuttercontroller.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/machines/DriveModel.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(cranecuttercontroller);

void cranecuttercontroller::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("moveInput", moveInput);
    f("steerInput", steerInput)("currentSpeed", currentSpeed)("brakeinput", brakeinput);
    f("speed", speed)("maxSteer", maxSteer)("brakeForce", brakeForce)("turn", turn);
    f("maxSpeed", maxSpeed)("craneCutter", craneCutter)("rb", rb)("cut", cut);
    f("respawn", respawn)("COM", COM)("EngineSound", EngineSound)("angle", angle);
}

void cranecuttercontroller::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    drive::validateEngineSound(v);
    tool::requirePart(v, "craneCutter", bool(craneCutter));
}

void cranecuttercontroller::start() {
    EngineSound = drive::findEngineSound(engine());
    drive::setCentreOfMass(rb, COM, transform(), "cranecuttercontroller");
}

void cranecuttercontroller::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void cranecuttercontroller::update() {
    wheelsAnimateFunc();
    if (drive::tipOverTest(transform(), angle, respawn)) startCoroutine(respawnVehicle());
    drive::setEnginePitch(EngineSound, currentSpeed);
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void cranecuttercontroller::onDisable() {
    respawn = false;
}

void cranecuttercontroller::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void cranecuttercontroller::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void cranecuttercontroller::breakInputFunc(int b) {
    brakeinput = b;
}

void cranecuttercontroller::cutterBtnFunc() {
    tool::toggleTween(cut, craneCutter);
}

void cranecuttercontroller::accelerationFunc() {
    const float v = drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput,
                                      speed, kTorqueDivisor, maxSpeed);
    currentSpeed = drive::speedRatio(v, maxSpeed);
}

void cranecuttercontroller::steerFunc() {
    drive::yaw(transform(), drive::yawWhileMoving(steerInput, -static_cast<float>(turn), moveInput,
                                                  Time::deltaTime()));
    drive::steer(wheelsCoillider, drive::kRear, wheelsCoillider.size(),
                 steerInput * static_cast<float>(maxSteer));
}

void cranecuttercontroller::breakFunc() {
    drive::brake(wheelsCoillider, drive::kRear, brakeinput * brakeForce);
}

void cranecuttercontroller::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

Coroutine cranecuttercontroller::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return drive::tipped(angle); }, transform(), drive::Righting::KeepPlace);
}

void cranecuttercontroller::methods(Methods& m) {
    using C = cranecuttercontroller;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
    m("cutterBtnFunc", &C::cutterBtnFunc);
}

}  // namespace gw
