/*
 * Holds the digger from the start: its machine is stopped, the camera and button appear, and it is
 * frozen; without a manager nothing happens.
 */
#include "game/construction/driggerbtntrigger.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(driggerbtntrigger);

void driggerbtntrigger::start() {
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    act::stopMachine(gm->levelCar(), gm->driggerMoveControls);
    act::show(cam);
    act::show(driggerBtn);
    act::freeze(drigger.get());
}

}  // namespace gw
