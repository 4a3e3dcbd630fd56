/*
 * Runs the wheel loader as a plain MachineDrive with torque divisor 6 and no tool.
 */
#include "game/machines/loadercontroller.h"

namespace gw {

GW_COMPONENT(loadercontroller);

namespace {
constexpr DriveSettings kDrive{.torqueDivisor = 6};
}  // namespace

loadercontroller::loadercontroller() : MachineDrive(kDrive) {}

void loadercontroller::fields(Fields& f) {
    driveFields(f);
    bodyFields(f);
}

}  // namespace gw
