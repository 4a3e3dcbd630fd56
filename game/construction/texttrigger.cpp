/*
 * Shows a hint when the grip crane enters, then hides it two seconds later.
 */
#include "game/construction/texttrigger.h"

#include "engine/core/Engine.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(texttrigger);

void texttrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "GripCrane")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    act::show(gm->lvlElevenStonetxt);
    startCoroutine(hint());
}

Coroutine texttrigger::hint() {
    co_await WaitForSeconds(2);
    if (gamemanager* gm = act::manager(*this)) act::hide(gm->lvlElevenStonetxt);
    // Runs with or without a manager, so the trigger is removed in either case.
    engine().destroy(&gameObject());
}

}  // namespace gw
