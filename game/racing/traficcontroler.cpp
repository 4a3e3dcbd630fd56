/*
 * Supplies only a constant settings block, handed to the MachineDrive constructor, and the fields
 * to bind; the driving itself is left to that base.
 */
#include "game/racing/traficcontroler.h"

namespace gw {

GW_COMPONENT(traficcontroler);

namespace {
using S = DriveSettings;
constexpr S kDrive{
    .torque = S::Torque::Constant,
    .constantTorque = traficcontroler::kTorque,
    .steered = S::Wheels::None,
    .braked = S::Wheels::None,
    .tipTest = S::TipTest::None,
    .engineSound = false,
};
}  // namespace

traficcontroler::traficcontroler() : MachineDrive(kDrive) {}

void traficcontroler::fields(Fields& f) {
    wheelFields(f);
    f("rb", rb)("COM", COM);
}

void traficcontroler::methods(Methods&) {
    // Nothing drives it but its own push.
}

}  // namespace gw
