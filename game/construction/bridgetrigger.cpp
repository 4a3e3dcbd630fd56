/*
 * Swaps the road pieces for the bridge in a single call just after the fade starts, then lets
 * build time the rest. The crane is held from entry until 2 s later, and the level finishes at 5
 * s. The once flag keeps later entries from repeating the swap.
 */
#include "game/construction/bridgetrigger.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(bridgetrigger);

void bridgetrigger::fields(Fields& f) {
    f("once", once)("bridgePillars", bridgePillars)("bridgefence", bridgefence)("bridgeRoad",
                                                                                bridgeRoad);
}

void bridgetrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "GripCrane") || once) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    once = true;
    // Only the mesh goes, because this object still has to run build and switch its volume off at
    // the end.
    act::hideMesh(&gameObject());
    act::freeze(gm->levelCar());
    gm->fade();
    act::hide(gm->road);
    act::show(gm->roadPatch);
    act::hide(gm->bridgeDirection);
    act::hide(gm->gripPilars);
    act::show(gm->bridge);
    act::hide(bridgefence);
    act::hide(bridgeRoad);
    act::show(bridgePillars);
    startCoroutine(build());
}

Coroutine bridgetrigger::build() {
    co_await WaitForSeconds(2);
    if (gamemanager* gm = act::manager(*this)) {
        gm->unfade();
        act::release(gm->levelCar());
    }
    co_await WaitForSeconds(3);
    act::disableVolume(gameObject());
    if (gamemanager* gm = act::manager(*this)) gm->finishSequence();
}

}  // namespace gw
