/*
 * Sets up MachineDrive for the crane cutter and adds one button-driven tool. A press reaches
 * cutterBtnFunc, which passes the cut flag and the cutter object to tool::toggleTween.
 */
#include "game/machines/cranecuttercontroller.h"

#include "engine/core/Methods.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(cranecuttercontroller);

namespace {
constexpr DriveSettings kDrive{
    .torqueDivisor = 4,
    .steered = DriveSettings::Wheels::Rear,
    .yaw = DriveSettings::BodyYaw::WhileMoving,
    .yawSign = -1.f,
};
}  // namespace

cranecuttercontroller::cranecuttercontroller() : MachineDrive(kDrive) {}

void cranecuttercontroller::fields(Fields& f) {
    wheelFields(f);
    inputFields(f);
    f("maxSteer", maxSteer)("brakeForce", brakeForce)("turn", turn)("maxSpeed", maxSpeed);
    f("craneCutter", craneCutter)("rb", rb)("cut", cut)("respawn", respawn)("COM", COM);
    f("EngineSound", EngineSound)("angle", angle);
}

void cranecuttercontroller::methods(Methods& m) {
    // This override replaces the base one, so the base list is added by an explicit call.
    MachineDrive::methods(m);
    m("cutterBtnFunc", &cranecuttercontroller::cutterBtnFunc);
}

void cranecuttercontroller::validate(ValidationContext& v) const {
    MachineDrive::validate(v);
    // Reported at the scene check because a press with no cutter object would still flip cut
    // without moving anything.
    tool::requirePart(v, "craneCutter", bool(craneCutter));
}

void cranecuttercontroller::cutterBtnFunc() {
    tool::toggleTween(cut, craneCutter);
}

}  // namespace gw
