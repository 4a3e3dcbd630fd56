/*
 * Sets up MachineDrive for the stone cutter and adds the saw's button; the cut flag is the tool's
 * state here, flipped by each press.
 */
#include "game/machines/cutterController.h"

#include "engine/core/Methods.h"
#include "game/machines/ToolMotion.h"

namespace gw {

GW_COMPONENT(cutterController);

namespace {
constexpr DriveSettings kDrive{.torqueDivisor = 4};
}  // namespace

cutterController::cutterController() : MachineDrive(kDrive) {}

void cutterController::fields(Fields& f) {
    driveFields(f);
    f("cutter", cutter)("rb", rb)("cut", cut)("respawn", respawn)("COM", COM);
    f("EngineSound", EngineSound)("angle", angle);
}

void cutterController::methods(Methods& m) {
    MachineDrive::methods(m);
    m("cutterBtnFunc", &cutterController::cutterBtnFunc);
}

void cutterController::validate(ValidationContext& v) const {
    MachineDrive::validate(v);
    tool::requirePart(v, "cutter", bool(cutter));
}

void cutterController::cutterBtnFunc() {
    // With cut false a press plays the saw's tween and sets cut; the next press pauses it and
    // clears cut.
    tool::toggleTween(cut, cutter);
}

}  // namespace gw
