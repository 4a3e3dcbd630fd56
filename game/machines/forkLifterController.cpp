/*
 * Sets up MachineDrive for the forklift with its own tip test and adds the fork carriage.
 * toolFrame calls lifterPositi0nFunc, which lets tool::liftToward shift the carriage's local
 * position.
 */
#include "game/machines/forkLifterController.h"

#include "engine/ui/Slider.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(forkLifterController);

namespace {
constexpr DriveSettings kDrive{
    .torqueDivisor = 4,
    .tipTest = DriveSettings::TipTest::LocalRoll,
    .rollLimit = 70.f,
    .engineSound = false,
};
}  // namespace

forkLifterController::forkLifterController() : MachineDrive(kDrive) {}

void forkLifterController::fields(Fields& f) {
    driveFields(f);
    f("lifterSlider", lifterSlider)("lifter", lifter)("rb", rb)("COM", COM)("respawn", respawn);
}

void forkLifterController::validate(ValidationContext& v) const {
    MachineDrive::validate(v);
    // An unset carriage would simply not move, as liftToward returns early, so the scene check
    // reports it.
    tool::requirePart(v, "lifter", bool(lifter));
}

void forkLifterController::toolFrame() {
    lifterPositi0nFunc();
}

void forkLifterController::lifterPositi0nFunc() {
    tool::liftToward(lifterSlider, lifter);
}

}  // namespace gw
