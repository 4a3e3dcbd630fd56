/*
 * Sets up MachineDrive for the crane driller and adds two tools that work independently. toolFrame
 * moves the drill arm toward the pose its slider picks, while drillerBtnFunc toggles the road
 * breaker's tween and keeps its state in drill.
 */
#include "game/machines/cranedrillercontroller.h"

#include "engine/core/Methods.h"
#include "engine/ui/Slider.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(cranedrillercontroller);

namespace {
constexpr DriveSettings kDrive{
    .torqueDivisor = 4,
    .steered = DriveSettings::Wheels::Rear,
    .engineSound = false,
};
// Slider 0 pitches the arm to 30° and slider 1 brings it back to 0°.
const Vec3 kArmLowered(30.f, 0.f, 0.f);
const Vec3 kArmRaised(0.f, 0.f, 0.f);
constexpr float kToolRate = 2.f;
}  // namespace

cranedrillercontroller::cranedrillercontroller() : MachineDrive(kDrive) {}

void cranedrillercontroller::fields(Fields& f) {
    driveFields(f);
    f("craneDriller", craneDriller)("roadBreaker", roadBreaker);
    f("craneDrillSlider", craneDrillSlider)("rb", rb)("drill", drill)("respawn", respawn);
    f("COM", COM)("angle", angle);
}

void cranedrillercontroller::methods(Methods& m) {
    MachineDrive::methods(m);
    m("drillerBtnFunc", &cranedrillercontroller::drillerBtnFunc);
    m("cranedrillSliderFunc", &cranedrillercontroller::cranedrillSliderFunc);
}

void cranedrillercontroller::validate(ValidationContext& v) const {
    MachineDrive::validate(v);
    tool::requirePart(v, "craneDriller", bool(craneDriller));
    tool::requirePart(v, "roadBreaker", bool(roadBreaker));
}

void cranedrillercontroller::toolFrame() {
    cranedrillSliderFunc();
}

void cranedrillercontroller::drillerBtnFunc() {
    tool::toggleTween(drill, roadBreaker);
}

void cranedrillercontroller::cranedrillSliderFunc() {
    // At the rate of 2, a 0.02 s frame closes 4% of the remaining angle: from 30° toward 0° the
    // first step ends at 28.8°.
    tool::followSlider(craneDrillSlider, craneDriller, kArmLowered, kArmRaised, kToolRate);
}

}  // namespace gw
