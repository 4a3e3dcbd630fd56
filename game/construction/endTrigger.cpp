/*
 * Keeps its tally in the manager's level5smallStones and passes ten times that number to the
 * progress text, while the local flag once separates the counting phase from the delayed finish().
 */
#include "game/construction/endTrigger.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(endTrigger);

void endTrigger::onTriggerEnter(Collider& other) {
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    if (act::isTagged(other, "smallStones") && !once) {
        gm->level5smallStones += 1;
        act::show(gm->drigerPrcntImg);
        act::setText(gm->drigerPrcntText, act::percent(gm->level5smallStones * 10.f));
    }
    // The flag is set before finish() starts, so stones that enter during the wait neither count
    // nor start a second finish.
    if (gm->level5smallStones >= kStones && !once) {
        once = true;
        startCoroutine(finish());
        act::setText(gm->drigerPrcntText, "100%");
    }
}

Coroutine endTrigger::finish() {
    co_await WaitForSeconds(2);
    act::disableVolume(gameObject());
    if (gamemanager* gm = act::manager(*this)) gm->finishSequence();
}

}  // namespace gw
