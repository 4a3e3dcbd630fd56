/*
 * Gives TippingTruck the truck's own drive settings and a back door that opens to -80° of pitch.
 */
#include "game/machines/TruckController.h"

namespace gw {

GW_COMPONENT(TruckController);

namespace {
constexpr DriveSettings kDrive{.torqueDivisor = 6, .righting = drive::Righting::Lift};
constexpr float kDoorOpen = -80.f;  // degrees of pitch
}  // namespace

TruckController::TruckController() : TippingTruck(kDrive, kDoorOpen) {}

}  // namespace gw
