#include "game/machines/DumpTruckController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "game/machines/DriveModel.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(DumpTruckController);

namespace {
const Vec3 kBodyDown(0.f, 0.f, 0.f);
const Vec3 kBodyTipped(-45.f, 0.f, 0.f);
const Vec3 kDoorOpen(-90.f, 0.f, 0.f);
const Vec3 kDoorShut(0.f, 0.f, 0.f);
constexpr float kToolRate = 1.5f;
}  // namespace

void DumpTruckController::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("moveInput", moveInput);
    f("steerInput", steerInput)("currentSpeed", currentSpeed)("brakeinput", brakeinput);
    f("speed", speed)("maxSteer", maxSteer)("brakeForce", brakeForce)("maxSpeed", maxSpeed);
    f("backbodySLider", backbodySLider)("backdoorSlider", backdoorSlider);
    f("backbody", backbody)("backdoor", backdoor);
    f("rb", rb)("COM", COM)("respawn", respawn)("EngineSound", EngineSound)("angle", angle);
}

void DumpTruckController::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    drive::validateEngineSound(v);
    tool::requirePart(v, "backbody", bool(backbody));
    tool::requirePart(v, "backdoor", bool(backdoor));
}

void DumpTruckController::start() {
    EngineSound = drive::findEngineSound(engine());
    drive::setCentreOfMass(rb, COM, transform(), "DumpTruckController");
}

void DumpTruckController::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void DumpTruckController::update() {
    wheelsAnimateFunc();
    truckunloadingSliderFunc();
    truckbackdoorSliderFunc();
    if (drive::tipOverTest(transform(), angle, respawn)) startCoroutine(respawnVehicle());
    drive::setEnginePitch(EngineSound, currentSpeed);
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void DumpTruckController::onDisable() {
    respawn = false;
}

void DumpTruckController::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void DumpTruckController::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void DumpTruckController::breakInputFunc(int b) {
    brakeinput = b;
}

void DumpTruckController::accelerationFunc() {
    const float v = drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput,
                                      speed, kTorqueDivisor, maxSpeed);
    currentSpeed = drive::speedRatio(v, maxSpeed);
}

void DumpTruckController::steerFunc() {
    drive::steer(wheelsCoillider, 0, drive::kRear, steerInput * static_cast<float>(maxSteer));
}

void DumpTruckController::breakFunc() {
    drive::brake(wheelsCoillider, drive::kRear, brakeinput * brakeForce);
}

void DumpTruckController::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

void DumpTruckController::truckunloadingSliderFunc() {
    tool::followSlider(backbodySLider, backbody, kBodyDown, kBodyTipped, kToolRate);
}

void DumpTruckController::truckbackdoorSliderFunc() {
    tool::followSlider(backdoorSlider, backdoor, kDoorOpen, kDoorShut, kToolRate);
}

Coroutine DumpTruckController::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return drive::tipped(angle); }, transform(), drive::Righting::KeepPlace);
}

void DumpTruckController::methods(Methods& m) {
    using C = DumpTruckController;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
    m("truckunloadingSliderFunc", &C::truckunloadingSliderFunc);
    m("truckbackdoorSliderFunc", &C::truckbackdoorSliderFunc);
}

}  // namespace gw
