#include "game/machines/DumpTruckController.h"

namespace gw {

GW_COMPONENT(DumpTruckController);

namespace {
constexpr DriveSettings kDrive{.torqueDivisor = 4};
constexpr float kDoorOpen = -90.f;  // degrees of pitch
}  // namespace

DumpTruckController::DumpTruckController() : TippingTruck(kDrive, kDoorOpen) {}

}  // namespace gw
