/*
 * At the start, turns the follow camera off, parents the level's fixed camera to the level's
 * machine and lowers that machine's top speed to 1, replacing whatever its controller was set to.
 */
#include "game/construction/seventeenstart.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"
#include "game/machines/sandThrowercontroller.h"

namespace gw {

GW_COMPONENT(seventeenstart);

void seventeenstart::start() {
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    gm->setFollowCameraActive(false);
    GameObject* machine = gm->levelCar();
    if (!machine) return;
    if (GameObject* fixed = gm->levelFixedCamera())
        fixed->transform().setParent(&machine->transform());
    if (auto* drive = machine->getComponent<sandThrowercontroller>()) drive->maxSpeed = kCrawl;
}

}  // namespace gw
