/*
 * Puts the manager, the crane and its controls into the state the arm tutorial starts from.
 */
#include "game/construction/leveleightstart.h"

#include "game/construction/LevelActions.h"
#include "game/construction/TrackPad.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(leveleightstart);

void leveleightstart::start() {
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    if (gm->trackpad) gm->trackpad->gameObject().setActive(false);
    // craneTutorialUpArm returns at once while this flag is false, so the hand-over to the
    // left-slew button depends on it.
    gm->eightTutorialBool = true;
    act::show(gm->cranedownArmBtn);
    if (gm->cranedownArmBtn) act::pulse(*gm->cranedownArmBtn);
    act::show(cam);
    act::hide(craneMoveControls);
    act::show(gm->craneControls);
    act::freeze(gm->levelCar());
}

}  // namespace gw
