#include "game/machines/cranedrillercontroller.h"

#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "game/machines/DriveModel.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(cranedrillercontroller);

namespace {
const Vec3 kArmLowered(30.f, 0.f, 0.f);
const Vec3 kArmRaised(0.f, 0.f, 0.f);
constexpr float kToolRate = 2.f;
}  // namespace

void cranedrillercontroller::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("moveInput", moveInput);
    f("steerInput", steerInput)("brakeinput", brakeinput)("speed", speed)("maxSteer", maxSteer);
    f("brakeForce", brakeForce)("maxSpeed", maxSpeed)("craneDriller", craneDriller);
    f("roadBreaker", roadBreaker)("craneDrillSlider", craneDrillSlider)("rb", rb)("drill", drill);
    f("respawn", respawn)("COM", COM)("angle", angle);
}

void cranedrillercontroller::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    tool::requirePart(v, "craneDriller", bool(craneDriller));
    tool::requirePart(v, "roadBreaker", bool(roadBreaker));
}

void cranedrillercontroller::start() {
    drive::setCentreOfMass(rb, COM, transform(), "cranedrillercontroller");
}

void cranedrillercontroller::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void cranedrillercontroller::update() {
    wheelsAnimateFunc();
    cranedrillSliderFunc();
    if (drive::tipOverTest(transform(), angle, respawn)) startCoroutine(respawnVehicle());
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void cranedrillercontroller::onDisable() {
    respawn = false;
}

void cranedrillercontroller::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void cranedrillercontroller::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void cranedrillercontroller::breakInputFunc(int b) {
    brakeinput = b;
}

void cranedrillercontroller::drillerBtnFunc() {
    tool::toggleTween(drill, roadBreaker);
}

void cranedrillercontroller::accelerationFunc() {
    drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput, speed,
                      kTorqueDivisor, maxSpeed);
}

void cranedrillercontroller::steerFunc() {
    drive::steer(wheelsCoillider, drive::kRear, wheelsCoillider.size(),
                 steerInput * static_cast<float>(maxSteer));
}

void cranedrillercontroller::breakFunc() {
    drive::brake(wheelsCoillider, drive::kRear, brakeinput * brakeForce);
}

void cranedrillercontroller::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

void cranedrillercontroller::cranedrillSliderFunc() {
    tool::followSlider(craneDrillSlider, craneDriller, kArmLowered, kArmRaised, kToolRate);
}

Coroutine cranedrillercontroller::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return drive::tipped(angle); }, transform(), drive::Righting::KeepPlace);
}

void cranedrillercontroller::methods(Methods& m) {
    using C = cranedrillercontroller;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
    m("drillerBtnFunc", &C::drillerBtnFunc);
    m("cranedrillSliderFunc", &C::cranedrillSliderFunc);
}

}  // namespace gw
