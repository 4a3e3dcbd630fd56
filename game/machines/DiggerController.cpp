/*
 * Sets up a machine whose body yaws with its direction of travel and whose handle follows a slider
 * between two angles. MachineDrive does the driving and calls toolFrame() once at start and then
 * every frame, which runs the slider step. That step is also registered as an operation, so it can
 * be called by name.
 */
#include "game/machines/DiggerController.h"

#include "engine/core/Methods.h"
#include "engine/ui/Slider.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(DiggerController);

namespace {
// What is not set keeps the truck's defaults. A speed of 10 gives 10 div 4 = 2, hence 2000 × Δt at
// full pedal.
constexpr DriveSettings kDrive{
    .torqueDivisor = 4,
    .yaw = DriveSettings::BodyYaw::ForwardReverse,
    .lights = DriveSettings::Lights::AlwaysOn,
};
const Vec3 kHandleDown(7.4f, 0.f, 0.f);
const Vec3 kHandleUp(-60.f, 0.f, 0.f);
constexpr float kToolRate = 2.f;
}  // namespace

DiggerController::DiggerController() : MachineDrive(kDrive) {}

void DiggerController::fields(Fields& f) {
    wheelFields(f);
    f("breakLights", breakLights);
    inputFields(f);
    f("maxSteer", maxSteer)("brakeForce", brakeForce)("turn", turn)("maxSpeed", maxSpeed);
    f("diggerSlider", diggerSlider)("diggerHandle", diggerHandle);
    bodyFields(f);
}

void DiggerController::methods(Methods& m) {
    MachineDrive::methods(m);
    m("diggerSliderFunc", &DiggerController::diggerSliderFunc);
}

void DiggerController::validate(ValidationContext& v) const {
    MachineDrive::validate(v);
    tool::requirePart(v, "diggerHandle", bool(diggerHandle));
}

void DiggerController::toolFrame() {
    diggerSliderFunc();
}

void DiggerController::diggerSliderFunc() {
    tool::followSlider(diggerSlider, diggerHandle, kHandleDown, kHandleUp, kToolRate);
}

}  // namespace gw
