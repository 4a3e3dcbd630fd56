#include "game/machines/gripcrane.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/fx/Tweens.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "game/construction/gamemanager.h"
#include "game/machines/DriveModel.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(gripcrane);

namespace {
const Vec3 kArmLowered(45.f, 0.f, 0.f);
const Vec3 kArmRaised(0.f, 0.f, 0.f);
const Vec3 kArm1Folded(0.f, 0.f, 0.f);
const Vec3 kArm1Out(-90.f, 0.f, 0.f);
const Vec3 kBodyLeft(0.f, -90.f, 0.f);
const Vec3 kBodyRight(0.f, 90.f, 0.f);
constexpr float kArmRate = 2.f;
constexpr float kSlewRate = 1.f;

// The automatic lift: slew to the load, lower the second arm onto it, slew to the drop.
const Vec3 kAutoPickUp(0.f, -25.2f, 0.f);
const Vec3 kAutoArm1(-55.f, 0.f, 0.f);
const Vec3 kAutoDrop(0.f, 41.5f, 0.f);
constexpr float kAutoTween = 2.f;   // seconds per move
constexpr double kAutoPause = 2.5;  // seconds from the start of one move to the next
}  // namespace

void gripcrane::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("moveInput", moveInput);
    f("steerInput", steerInput)("currentSpeed", currentSpeed)("brakeinput", brakeinput);
    f("speed", speed)("maxSpeed", maxSpeed)("maxSteer", maxSteer)("brakeForce", brakeForce);
    f("turn", turn)("armSlider", armSlider)("arm1Slider", arm1Slider)("body", body);
    f("arm", arm)("arm1", arm1)("rb", rb)("COM", COM)("respawn", respawn);
    f("EngineSound", EngineSound)("angle", angle)("leftBool", leftBool)("rightBool", rightBool);
}

void gripcrane::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    drive::validateEngineSound(v);
    tool::requirePart(v, "body", bool(body));
    tool::requirePart(v, "arm", bool(arm));
    tool::requirePart(v, "arm1", bool(arm1));
}

void gripcrane::start() {
    EngineSound = drive::findEngineSound(engine());
    drive::setCentreOfMass(rb, COM, transform(), "gripcrane");
}

void gripcrane::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void gripcrane::update() {
    wheelsAnimateFunc();
    craneArmSliderFunc();
    arm1SliderFunc();
    bodyHolds();
    if (drive::tipOverTest(transform(), angle, respawn)) startCoroutine(respawnVehicle());
    drive::setEnginePitch(EngineSound, currentSpeed);
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void gripcrane::onDisable() {
    respawn = false;
}

void gripcrane::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void gripcrane::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void gripcrane::breakInputFunc(int b) {
    brakeinput = b;
}

void gripcrane::leftbodyBtnFunc(bool l) {
    leftBool = l;
}

void gripcrane::rightbodyBtnFunc(bool r) {
    rightBool = r;
}

void gripcrane::AutoBtnFunc() {
    if (gamemanager* manager = gamemanager::instance(); manager && manager->autoBtn)
        manager->autoBtn->setActive(false);
    startCoroutine(autowaitFunc());
}

// The sliders keep pulling their arms each frame while this runs; nothing suspends them.
Coroutine gripcrane::autowaitFunc() {
    if (body) Tweens::localRotate(*body, kAutoPickUp, kAutoTween);
    co_await WaitForSeconds(kAutoPause);
    if (arm1) Tweens::localRotate(*arm1, kAutoArm1, kAutoTween);
    co_await WaitForSeconds(kAutoPause);
    if (body) Tweens::localRotate(*body, kAutoDrop, kAutoTween);
}

void gripcrane::accelerationFunc() {
    const float v = drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput,
                                      speed, kTorqueDivisor, maxSpeed);
    currentSpeed = drive::speedRatio(v, maxSpeed);
}

void gripcrane::steerFunc() {
    drive::yaw(transform(), drive::yawForwardReverse(steerInput, static_cast<float>(turn),
                                                     moveInput, Time::deltaTime()));
    drive::steer(wheelsCoillider, 0, drive::kRear, steerInput * static_cast<float>(maxSteer));
}

void gripcrane::breakFunc() {
    drive::brake(wheelsCoillider, drive::kRear, brakeinput * brakeForce);
}

void gripcrane::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

void gripcrane::craneArmSliderFunc() {
    tool::followSlider(armSlider, arm, kArmLowered, kArmRaised, kArmRate);
}

void gripcrane::arm1SliderFunc() {
    tool::followSlider(arm1Slider, arm1, kArm1Folded, kArm1Out, kArmRate);
}

void gripcrane::bodyHolds() {
    tool::hold(leftBool, body, kBodyLeft, kSlewRate);
    tool::hold(rightBool, body, kBodyRight, kSlewRate);
}

Coroutine gripcrane::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return drive::tipped(angle); }, transform(), drive::Righting::KeepPlace);
}

void gripcrane::methods(Methods& m) {
    using C = gripcrane;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
    m("leftbodyBtnFunc", &C::leftbodyBtnFunc);
    m("rightbodyBtnFunc", &C::rightbodyBtnFunc);
    m("AutoBtnFunc", &C::AutoBtnFunc);
    m("craneArmSliderFunc", &C::craneArmSliderFunc);
}

}  // namespace gw
