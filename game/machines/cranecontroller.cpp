#include "game/machines/cranecontroller.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/fx/Tweens.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "game/construction/gamemanager.h"
#include "game/machines/DriveModel.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(cranecontroller);

namespace {
const Vec3 kArm1Folded(0.f, 0.f, 0.f);
const Vec3 kArm1Out(-90.f, 0.f, 0.f);
const Vec3 kBucketCurled(90.f, 0.f, 0.f);
const Vec3 kBucketOpen(-90.f, 0.f, 0.f);
const Vec3 kBodyLeft(0.f, -90.f, 0.f);
const Vec3 kBodyRight(0.f, 90.f, 0.f);
const Vec3 kArmUp(0.f, 0.f, 0.f);
const Vec3 kArmDown(45.f, 0.f, 0.f);
constexpr float kArmRate = 2.f;
constexpr float kSlewRate = 1.f;
// The tutorial hands over only while the arm stands at most this far below raised (degrees).
constexpr float kTutorialArmPitch = 9.f;
}  // namespace

void cranecontroller::fields(Fields& f) {
    f("wheelsCoillider", wheelsCoillider)("wheelMeshes", wheelMeshes)("moveInput", moveInput);
    f("steerInput", steerInput)("currentSpeed", currentSpeed)("brakeinput", brakeinput);
    f("speed", speed)("maxSpeed", maxSpeed)("maxSteer", maxSteer)("brakeForce", brakeForce);
    f("turn", turn)("arm1Slider", arm1Slider)("bucketSlider", bucketSlider)("body", body);
    f("arm", arm)("arm1", arm1)("bucket", bucket)("rb", rb)("COM", COM)("respawn", respawn);
    f("EngineSound", EngineSound)("angle", angle)("leftBool", leftBool)("rightBool", rightBool);
    f("upBool", upBool)("downBool", downBool);
}

void cranecontroller::validate(ValidationContext& v) const {
    drive::validateDrive(v, wheelsCoillider, wheelMeshes, rb);
    drive::validateEngineSound(v);
    tool::requirePart(v, "body", bool(body));
    tool::requirePart(v, "arm", bool(arm));
    tool::requirePart(v, "arm1", bool(arm1));
    tool::requirePart(v, "bucket", bool(bucket));
}

void cranecontroller::start() {
    EngineSound = drive::findEngineSound(engine());
    drive::setCentreOfMass(rb, COM, transform(), "cranecontroller");
}

void cranecontroller::fixedUpdate() {
    accelerationFunc();
    steerFunc();
    breakFunc();
}

void cranecontroller::update() {
    wheelsAnimateFunc();
    arm1SliderFunc();
    bucketArmSliderFunc();
    bodyHolds();
    armHolds();
    if (drive::tipOverTest(transform(), angle, respawn)) startCoroutine(respawnVehicle());
    drive::setEnginePitch(EngineSound, currentSpeed);
}

// A sequence cut short by deactivation must not leave the machine unable to right itself.
void cranecontroller::onDisable() {
    respawn = false;
}

void cranecontroller::moveInputFunc(int m) {
    moveInput = static_cast<float>(m);
    drive::followHeading(moveInput);
}

void cranecontroller::steerInputFunc(int s) {
    steerInput = static_cast<float>(s);
}

void cranecontroller::breakInputFunc(int b) {
    brakeinput = b;
}

void cranecontroller::leftbodyBtnFunc(bool l) {
    leftBool = l;
}

void cranecontroller::rightbodyBtnFunc(bool r) {
    rightBool = r;
}

// Pressing up takes over from down; releasing up leaves a down button that is still held alone.
void cranecontroller::upArmBtnFunc(bool u) {
    if (u) downBool = false;
    upBool = u;
    Log::info("upFunction");
    tutorialUpArmStep();
}

void cranecontroller::downArmBtnFunc(bool d) {
    downBool = d;
}

// The arm moves with the hold buttons only; the slider binding of this name is kept inert.
void cranecontroller::craneArmSliderFunc() {}

void cranecontroller::accelerationFunc() {
    const float v = drive::accelerate(wheelsCoillider, rb.get(), Time::deltaTime(), moveInput,
                                      speed, kTorqueDivisor, maxSpeed);
    currentSpeed = drive::speedRatio(v, maxSpeed);
}

void cranecontroller::steerFunc() {
    drive::yaw(transform(), drive::yawForwardReverse(steerInput, static_cast<float>(turn),
                                                     moveInput, Time::deltaTime()));
    drive::steer(wheelsCoillider, 0, drive::kRear, steerInput * static_cast<float>(maxSteer));
}

void cranecontroller::breakFunc() {
    drive::brake(wheelsCoillider, drive::kRear, brakeinput * brakeForce);
}

void cranecontroller::wheelsAnimateFunc() {
    drive::animateWheels(wheelsCoillider, wheelMeshes);
}

void cranecontroller::arm1SliderFunc() {
    tool::followSlider(arm1Slider, arm1, kArm1Folded, kArm1Out, kArmRate);
}

void cranecontroller::bucketArmSliderFunc() {
    tool::followSlider(bucketSlider, bucket, kBucketCurled, kBucketOpen, kArmRate);
}

// Both buttons of a pair may be held: the left step runs, then the right one.
void cranecontroller::bodyHolds() {
    tool::hold(leftBool, body, kBodyLeft, kSlewRate);
    tool::hold(rightBool, body, kBodyRight, kSlewRate);
}

void cranecontroller::armHolds() {
    tool::hold(upBool, arm, kArmUp, kArmRate);
    tool::hold(downBool, arm, kArmDown, kArmRate);
}

// In the crane tutorial, pressing up with the arm raised hands the highlight from the up-arm
// button to the left-slew button.
void cranecontroller::tutorialUpArmStep() {
    gamemanager* manager = gamemanager::instance();
    if (!manager || !manager->eightTutorialBool || !arm) return;
    if (arm->localEulerAngles().x > kTutorialArmPitch || !manager->leftTxtBool) return;
    Log::info("up");
    if (GameObject* up = manager->craneupArmBtn.get()) {
        up->setActive(false);
        Tweens::kill(up->transform());
        up->transform().setLocalScale(Vec3(1.f));
    }
    if (GameObject* left = manager->cranleftBodyBtn.get()) {
        left->setActive(true);
        if (auto* animation = left->getComponent<TweenAnimation>()) animation->play();
    }
}

Coroutine cranecontroller::respawnVehicle() {
    return drive::respawnSequence(
        respawn, [this] { return drive::tipped(angle); }, transform(), drive::Righting::KeepPlace);
}

void cranecontroller::methods(Methods& m) {
    using C = cranecontroller;
    m("moveInputFunc", &C::moveInputFunc);
    m("steerInputFunc", &C::steerInputFunc);
    m("breakInputFunc", &C::breakInputFunc);
    m("leftbodyBtnFunc", &C::leftbodyBtnFunc);
    m("rightbodyBtnFunc", &C::rightbodyBtnFunc);
    m("upArmBtnFunc", &C::upArmBtnFunc);
    m("downArmBtnFunc", &C::downArmBtnFunc);
    m("craneArmSliderFunc", &C::craneArmSliderFunc);
    m("bucketArmSliderFunc", &C::bucketArmSliderFunc);
}

}  // namespace gw
