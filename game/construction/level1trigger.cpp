/*
 * Ends the level when a collider named Digger enters, with the manager paying the reward.
 */
#include "game/construction/level1trigger.h"

#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"
#include "game/services/SavedKeys.h"

namespace gw {

GW_COMPONENT(level1trigger);

void level1trigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "Digger")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    act::hideMesh(&gameObject());
    act::disableVolume(gameObject());
    gm->levelFinishPanelFunc();
    act::freeze(&act::objectOf(other));
    // This path calls levelFinishPanelFunc directly instead of finishSequence, so the played key
    // has to be stored here.
    PlayerPrefs::SetInt(SavedKeys::playedKey(gm->levelNum), 1);
}

}  // namespace gw
