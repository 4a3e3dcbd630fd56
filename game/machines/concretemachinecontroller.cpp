/*
 * Sets up MachineDrive for the concrete machine through settings alone, with no tool code of its
 * own.
 */
#include "game/machines/concretemachinecontroller.h"

namespace gw {

GW_COMPONENT(concretemachinecontroller);

namespace {
// Members not named here keep the defaults of DriveSettings.
constexpr DriveSettings kDrive{
    .torqueDivisor = 6,
    .steered = DriveSettings::Wheels::None,
    .yaw = DriveSettings::BodyYaw::ForwardReverse,
    .yawRate = DriveSettings::YawRate::MaxSteer,
    .braked = DriveSettings::Wheels::All,
};
}  // namespace

concretemachinecontroller::concretemachinecontroller() : MachineDrive(kDrive) {}

void concretemachinecontroller::fields(Fields& f) {
    driveFields(f);
    bodyFields(f);
}

}  // namespace gw
