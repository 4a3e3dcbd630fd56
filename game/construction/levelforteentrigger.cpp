/*
 * Stages the arrival at the work spot: one entry swaps the scene under a fade, and a coroutine
 * lifts the fade two seconds later.
 */
#include "game/construction/levelforteentrigger.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(levelforteentrigger);

void levelforteentrigger::fields(Fields& f) {
    f("newPosition", newPosition)("road", road)("newRoad", newRoad)("totaroad1", totaroad1)(
        "totaroad2", totaroad2)("trfic", trfic)("parking", parking)("once", once);
}

void levelforteentrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "Digger") || once) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    // Set only after the manager is found, so an entry without one does not use up the trigger.
    once = true;
    GameObject& digger = act::objectOf(other);
    act::hide(parking);
    act::stopMachine(&digger, gm->driggerMoveControls);
    act::show(gm->driggerBtn);
    act::freeze(&digger);
    gm->fade();
    if (newPosition) act::placeOn(&digger, newPosition->transform());
    act::show(act::entry(gm->simpleCamera, kFixedCamera));
    // The follow camera stays off until the handle button runs btncorotine, which turns it on
    // again.
    gm->setFollowCameraActive(false);
    act::hide(road);
    act::show(newRoad);
    act::hide(totaroad1);
    act::hide(totaroad2);
    act::hide(trfic);
    startCoroutine(unfade());
}

Coroutine levelforteentrigger::unfade() {
    co_await WaitForSeconds(2);
    // The manager is looked up afresh after the wait instead of being held across it.
    gamemanager* gm = act::manager(*this);
    if (!gm) co_return;
    gm->unfade();
    act::show(gm->drigerPrcntImg);
}

}  // namespace gw
