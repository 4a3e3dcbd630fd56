/*
 * On the digger's first arrival, stops it, places it on this spot under a fade and shows the
 * button and camera for the work. unfade lifts the fade 1.5 seconds later.
 */
#include "game/construction/stonedriggertrigger.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(stonedriggertrigger);

void stonedriggertrigger::fields(Fields& f) {
    f("drigBtn", drigBtn)("cam", cam)("drigger", drigger)("parking", parking)("digger", digger);
}

void stonedriggertrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "Digger") || digger) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    digger = true;
    GameObject& entering = act::objectOf(other);
    act::stopMachine(&entering, gm->driggerMoveControls);
    gm->fade();
    // The target is this trigger's own transform, so moving the trigger in the level also moves
    // the work spot.
    act::placeOn(&entering, transform());
    act::hide(parking);
    act::show(drigBtn);
    act::show(cam);
    act::freeze(drigger.get());
    startCoroutine(unfade());
}

Coroutine stonedriggertrigger::unfade() {
    co_await WaitForSeconds(1.5);
    if (gamemanager* gm = act::manager(*this)) gm->unfade();
}

}  // namespace gw
