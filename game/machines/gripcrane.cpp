#include "game/machines/gripcrane.h"

#include "engine/core/Methods.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(gripcrane);

namespace {
const Vec3 kArmLowered(45.f, 0.f, 0.f);
const Vec3 kArmRaised(0.f, 0.f, 0.f);
constexpr float kArmRate = 2.f;

// The automatic lift: slew to the load, lower the second arm onto it, slew to the drop.
const Vec3 kAutoPickUp(0.f, -25.2f, 0.f);
const Vec3 kAutoArm1(-55.f, 0.f, 0.f);
const Vec3 kAutoDrop(0.f, 41.5f, 0.f);
constexpr float kAutoTween = 2.f;   // seconds per move
constexpr double kAutoPause = 2.5;  // seconds from the start of one move to the next
}  // namespace

void gripcrane::fields(Fields& f) {
    wheelFields(f);
    inputFields(f);
    f("maxSpeed", maxSpeed)("maxSteer", maxSteer)("brakeForce", brakeForce)("turn", turn);
    f("armSlider", armSlider)("arm1Slider", arm1Slider)("body", body)("arm", arm);
    f("arm1", arm1);
    bodyFields(f);
    f("leftBool", leftBool)("rightBool", rightBool);
}

void gripcrane::methods(Methods& m) {
    SlewingCrane::methods(m);
    m("AutoBtnFunc", &gripcrane::AutoBtnFunc);
    m("craneArmSliderFunc", &gripcrane::craneArmSliderFunc);
}

void gripcrane::toolFrame() {
    craneArmSliderFunc();
    arm1SliderFunc();
    bodyHolds();
}

void gripcrane::AutoBtnFunc() {
    if (onAutoLift) onAutoLift();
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

void gripcrane::craneArmSliderFunc() {
    tool::followSlider(armSlider, arm, kArmLowered, kArmRaised, kArmRate);
}

}  // namespace gw
