/*
 * Switches off its own trigger volume and asks the manager to finish the level when an object
 * named "SandThrower" enters.
 */
#include "game/construction/sixteenfinishtrigger.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(sixteenfinishtrigger);

void sixteenfinishtrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "SandThrower")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    act::disableVolume(gameObject());
    gm->finishSequence();
}

}  // namespace gw
