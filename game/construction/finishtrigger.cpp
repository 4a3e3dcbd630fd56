/*
 * Keeps its tally in the manager's levelforteenCounter and ends the level straight from the
 * trigger callback, with no wait.
 */
#include "game/construction/finishtrigger.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(finishtrigger);

void finishtrigger::onTriggerEnter(Collider& other) {
    if (!act::isTagged(other, "totaStone")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    // The nineteenth stone passes 95 to the text and returns below; the twentieth passes 100 and
    // goes on to the finish.
    gm->levelforteenCounter += 1;
    act::setText(gm->drigerPrcntText, act::percent(gm->levelforteenCounter * 5.f));
    if (gm->levelforteenCounter < kStones) return;
    act::disableVolume(gameObject());
    gm->finishSequence();
}

}  // namespace gw
