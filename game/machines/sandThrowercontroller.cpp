/*
 * Runs the sand thrower as a plain MachineDrive with torque divisor 6; no spreading is done here.
 */
#include "game/machines/sandThrowercontroller.h"

namespace gw {

GW_COMPONENT(sandThrowercontroller);

namespace {
constexpr DriveSettings kDrive{.torqueDivisor = 6};
}  // namespace

sandThrowercontroller::sandThrowercontroller() : MachineDrive(kDrive) {}

void sandThrowercontroller::fields(Fields& f) {
    driveFields(f);
    bodyFields(f);
}

}  // namespace gw
