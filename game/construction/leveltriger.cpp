/*
 * Finishes the level when a collider named Loader enters.
 */
#include "game/construction/leveltriger.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(leveltriger);

void leveltriger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "Loader")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    act::disableVolume(gameObject());
    // Covers both the payout and the played key for the manager's current levelNum.
    gm->finishSequence();
}

}  // namespace gw
