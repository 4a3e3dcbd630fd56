/*
 * Ends the level when a collider named Cranes enters, and records it as played.
 */
#include "game/construction/levelseventrigger.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"
#include "game/services/SavedKeys.h"

namespace gw {

GW_COMPONENT(levelseventrigger);

void levelseventrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "Cranes")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    act::hide(parking);
    act::hideMesh(&gameObject());
    act::disableVolume(gameObject());
    // The manager pays once per level: a repeated call returns early on levelPaid_, before any
    // coins are added.
    gm->levelFinishPanelFunc();
    act::freeze(&act::objectOf(other));
    PlayerPrefs::SetInt(SavedKeys::playedKey(gm->levelNum), 1);
}

}  // namespace gw
