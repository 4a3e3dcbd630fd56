/*
 * At the start, parents the camera set in twntycamera to the level's machine, so that it moves
 * with it.
 */
#include "game/construction/twentystart.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(twentystart);

void twentystart::start() {
    gamemanager* gm = act::manager(*this);
    if (!gm || !twntycamera) return;
    if (GameObject* machine = gm->levelCar())
        twntycamera->transform().setParent(&machine->transform());
}

}  // namespace gw
