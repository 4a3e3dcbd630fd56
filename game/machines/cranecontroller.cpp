#include "game/machines/cranecontroller.h"

#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/ui/Slider.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(cranecontroller);

namespace {
const Vec3 kBucketCurled(90.f, 0.f, 0.f);
const Vec3 kBucketOpen(-90.f, 0.f, 0.f);
const Vec3 kArmUp(0.f, 0.f, 0.f);
const Vec3 kArmDown(45.f, 0.f, 0.f);
constexpr float kArmRate = 2.f;
// The arm counts as raised while it stands at most this far below raised (degrees).
constexpr float kRaisedArmPitch = 9.f;
}  // namespace

void cranecontroller::fields(Fields& f) {
    wheelFields(f);
    inputFields(f);
    f("maxSpeed", maxSpeed)("maxSteer", maxSteer)("brakeForce", brakeForce)("turn", turn);
    f("arm1Slider", arm1Slider)("bucketSlider", bucketSlider)("body", body)("arm", arm);
    f("arm1", arm1)("bucket", bucket);
    bodyFields(f);
    f("leftBool", leftBool)("rightBool", rightBool)("upBool", upBool)("downBool", downBool);
}

void cranecontroller::methods(Methods& m) {
    SlewingCrane::methods(m);
    m("upArmBtnFunc", &cranecontroller::upArmBtnFunc);
    m("downArmBtnFunc", &cranecontroller::downArmBtnFunc);
    m("craneArmSliderFunc", &cranecontroller::craneArmSliderFunc);
    m("bucketArmSliderFunc", &cranecontroller::bucketArmSliderFunc);
}

void cranecontroller::validate(ValidationContext& v) const {
    SlewingCrane::validate(v);
    tool::requirePart(v, "bucket", bool(bucket));
}

void cranecontroller::toolFrame() {
    arm1SliderFunc();
    bucketArmSliderFunc();
    bodyHolds();
    armHolds();
}

// Pressing up takes over from down; releasing up leaves a down button that is still held alone.
void cranecontroller::upArmBtnFunc(bool u) {
    if (u) downBool = false;
    upBool = u;
    Log::info("upFunction");
    if (armRaised() && onUpWithArmRaised) onUpWithArmRaised();
}

void cranecontroller::downArmBtnFunc(bool d) {
    downBool = d;
}

// The arm moves with the hold buttons only; the slider binding of this name is kept inert.
void cranecontroller::craneArmSliderFunc() {}

void cranecontroller::bucketArmSliderFunc() {
    tool::followSlider(bucketSlider, bucket, kBucketCurled, kBucketOpen, kArmRate);
}

void cranecontroller::armHolds() {
    tool::hold(upBool, arm, kArmUp, kArmRate);
    tool::hold(downBool, arm, kArmDown, kArmRate);
}

bool cranecontroller::armRaised() const {
    return arm && arm->localEulerAngles().x <= kRaisedArmPitch;
}

}  // namespace gw
