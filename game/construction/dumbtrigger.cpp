/*
 * Parks the dump truck at its marker and offers the dump button. onTriggerEnter takes the
 * controls, switches to the fixed camera, starts a fade and places the frozen truck; showButton
 * lifts the fade and shows the button 2 s later.
 */
#include "game/construction/dumbtrigger.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(dumbtrigger);

void dumbtrigger::fields(Fields& f) {
    f("dumbtruckPosition", dumbtruckPosition)("dumbbtn", dumbbtn)("parking", parking)("once", once);
}

void dumbtrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "DumpTruckGanda") || once) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    once = true;
    GameObject& truck = act::objectOf(other);
    act::stopMachine(&truck, gm->dumpMoveControls);
    // Emptied here so that the five steps of 0.2 from cutscenecompletionbar end at a full 1.0.
    act::setBar(gm->levelBar(), 0.f);
    act::show(gm->levelFixedCamera());
    gm->setFollowCameraActive(false);
    act::hide(parking);
    gm->fade();
    act::freeze(&truck);
    if (dumbtruckPosition) act::placeOn(&truck, dumbtruckPosition->transform());
    startCoroutine(showButton());
}

Coroutine dumbtrigger::showButton() {
    co_await WaitForSeconds(2);
    if (gamemanager* gm = act::manager(*this)) gm->unfade();
    act::show(dumbbtn);
}

}  // namespace gw
