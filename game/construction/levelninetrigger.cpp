/*
 * Finishes the level when a collider named GripCrane enters.
 */
#include "game/construction/levelninetrigger.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(levelninetrigger);

void levelninetrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "GripCrane")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    act::hide(parking);
    act::freeze(&act::objectOf(other));
    act::disableVolume(gameObject());
    // finishSequence pays and also stores the played key, so this trigger writes no preference
    // itself.
    gm->finishSequence();
}

}  // namespace gw
