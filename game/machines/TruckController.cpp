#include "game/machines/TruckController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "game/machines/DriveModel.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(TruckController);

namespace {
const Vec3 kBodyDown(0.f, 0.f, 0.f);
const Vec3 kBodyTipped(-45.f, 0.f, 0.f);
const Vec3 kDoorOpen(-80.f, 0.f, 0.f);
const Vec3 kDoorShut(0.f, 0.f, 0.f);
constexpr float kToolRate = 1.5f;
}  // namespace

void TruckController::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("moveInput", moveInput);
    f("steerInput", steerInput)("currentSpeed", currentSpeed)("brakeinput", brakeinput);
    f("speed", speed)("maxSteer", maxSteer)("brakeForce", brakeForce)("maxSpeed", maxSpeed);
    f("backbodySLider", backbodySLider)("backdoorSlider", backdoorSlider);
    f("backbody", backbody)("backdoor", backdoor);
    f("rb", rb)("COM", COM)("respawn", respawn)("EngineSound", EngineSound)("angle", angle);
}

void TruckController::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    drive::validateEngineSound(v);
    tool::requirePart(v, "backbody", bool(backbody));
    tool::requirePart(v, "backdoor", bool(backdoor));
}

void TruckController::start() {
    EngineSound = drive::findEngineSound(engine());
    drive::setCentreOfMass(rb, COM, transform(), "TruckController");
}

void TruckController::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void TruckController::update() {
    wheelsAnimateFunc();
    truckunloadingSliderFunc();
    truckbackdoorSliderFunc();
    if (drive::tipOverTest(transform(), angle, respawn)) startCoroutine(respawnVehicle());
    drive::setEnginePitch(EngineSound, currentSpeed);
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void TruckController::onDisable() {
    respawn = false;
}

void TruckController::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void TruckController::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void TruckController::breakInputFunc(int b) {
    brakeinput = b;
}

void TruckController::accelerationFunc() {
    const float v = drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput,
                                      speed, kTorqueDivisor, maxSpeed);
    currentSpeed = drive::speedRatio(v, maxSpeed);
}

void TruckController::steerFunc() {
    drive::steer(wheelsCoillider, 0, drive::kRear, steerInput * static_cast<float>(maxSteer));
}

void TruckController::breakFunc() {
    drive::brake(wheelsCoillider, drive::kRear, brakeinput * brakeForce);
}

void TruckController::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

void TruckController::truckunloadingSliderFunc() {
    tool::followSlider(backbodySLider, backbody, kBodyDown, kBodyTipped, kToolRate);
}

void TruckController::truckbackdoorSliderFunc() {
    tool::followSlider(backdoorSlider, backdoor, kDoorOpen, kDoorShut, kToolRate);
}

Coroutine TruckController::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return drive::tipped(angle); }, transform(), drive::Righting::Lift);
}

void TruckController::methods(Methods& m) {
    using C = TruckController;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
    m("truckunloadingSliderFunc", &C::truckunloadingSliderFunc);
    m("truckbackdoorSliderFunc", &C::truckbackdoorSliderFunc);
}

}  // namespace gw
