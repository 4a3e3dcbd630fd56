/*
 * Adds a tipping body and a back door to MachineDrive, each following its own slider at the same
 * rate. The derived class supplies the drive settings and the door's open pitch through the
 * constructor. toolFrame() runs both slider steps, at start and every frame, and both are
 * registered as operations too.
 */
#include "game/machines/TippingTruck.h"

#include "engine/core/Methods.h"
#include "engine/ui/Slider.h"
#include "game/machines/ToolMotion.h"

namespace gw {

namespace {
const Vec3 kBodyDown(0.f, 0.f, 0.f);
const Vec3 kBodyTipped(-45.f, 0.f, 0.f);
const Vec3 kDoorShut(0.f, 0.f, 0.f);
constexpr float kToolRate = 1.5f;
}  // namespace

TippingTruck::TippingTruck(const DriveSettings& settings, float doorOpenPitch)
    : MachineDrive(settings), doorOpen_(doorOpenPitch, 0.f, 0.f) {}

void TippingTruck::fields(Fields& f) {
    driveFields(f);
    f("backbodySLider", backbodySLider)("backdoorSlider", backdoorSlider);
    f("backbody", backbody)("backdoor", backdoor);
    bodyFields(f);
}

void TippingTruck::methods(Methods& m) {
    MachineDrive::methods(m);
    m("truckunloadingSliderFunc", &TippingTruck::truckunloadingSliderFunc);
    m("truckbackdoorSliderFunc", &TippingTruck::truckbackdoorSliderFunc);
}

void TippingTruck::validate(ValidationContext& v) const {
    MachineDrive::validate(v);
    tool::requirePart(v, "backbody", bool(backbody));
    tool::requirePart(v, "backdoor", bool(backdoor));
}

void TippingTruck::toolFrame() {
    truckunloadingSliderFunc();
    truckbackdoorSliderFunc();
}

void TippingTruck::truckunloadingSliderFunc() {
    tool::followSlider(backbodySLider, backbody, kBodyDown, kBodyTipped, kToolRate);
}

void TippingTruck::truckbackdoorSliderFunc() {
    // The open pose is passed first and the shut one second, while the body's resting pose comes
    // first; swapping them would reverse the door's slider.
    tool::followSlider(backdoorSlider, backdoor, doorOpen_, kDoorShut, kToolRate);
}

}  // namespace gw
