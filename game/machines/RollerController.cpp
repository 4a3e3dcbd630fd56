/*
 * Configures a MachineDrive with a torque divisor of 3 and brakes on every wheel, adding no tools.
 */
#include "game/machines/RollerController.h"

namespace gw {

GW_COMPONENT(RollerController);

namespace {
constexpr DriveSettings kDrive{.torqueDivisor = 3, .braked = DriveSettings::Wheels::All};
}  // namespace

RollerController::RollerController() : MachineDrive(kDrive) {}

void RollerController::fields(Fields& f) {
    driveFields(f);
    bodyFields(f);
}

}  // namespace gw
