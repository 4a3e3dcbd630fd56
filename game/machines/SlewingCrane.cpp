/*
 * Gives cranes a common drive, an arm that follows a slider and a body slewed by two hold flags.
 * The button functions only store their flag; bodyHolds() turns the flags into motion. Nothing
 * here calls bodyHolds() or arm1SliderFunc(), so a derived class must run them, normally from its
 * toolFrame(), for the parts to move.
 */
#include "game/machines/SlewingCrane.h"

#include "engine/core/Methods.h"
#include "engine/ui/Slider.h"
#include "game/machines/ToolMotion.h"

namespace gw {

namespace {
constexpr DriveSettings kDrive{
    .torqueDivisor = 4,
    .yaw = DriveSettings::BodyYaw::ForwardReverse,
};
const Vec3 kArm1Folded(0.f, 0.f, 0.f);
const Vec3 kArm1Out(-90.f, 0.f, 0.f);
const Vec3 kBodyLeft(0.f, -90.f, 0.f);
const Vec3 kBodyRight(0.f, 90.f, 0.f);
constexpr float kArmRate = 2.f;
constexpr float kSlewRate = 1.f;
}  // namespace

SlewingCrane::SlewingCrane() : MachineDrive(kDrive) {}

void SlewingCrane::methods(Methods& m) {
    MachineDrive::methods(m);
    m("leftbodyBtnFunc", &SlewingCrane::leftbodyBtnFunc);
    m("rightbodyBtnFunc", &SlewingCrane::rightbodyBtnFunc);
}

void SlewingCrane::validate(ValidationContext& v) const {
    MachineDrive::validate(v);
    tool::requirePart(v, "body", bool(body));
    // Not moved by any function here, yet required of every crane built on this class.
    tool::requirePart(v, "arm", bool(arm));
    tool::requirePart(v, "arm1", bool(arm1));
}

void SlewingCrane::leftbodyBtnFunc(bool l) {
    leftBool = l;
}

void SlewingCrane::rightbodyBtnFunc(bool r) {
    rightBool = r;
}

void SlewingCrane::arm1SliderFunc() {
    tool::followSlider(arm1Slider, arm1, kArm1Folded, kArm1Out, kArmRate);
}

void SlewingCrane::bodyHolds() {
    tool::hold(leftBool, body, kBodyLeft, kSlewRate);
    tool::hold(rightBool, body, kBodyRight, kSlewRate);
}

}  // namespace gw
