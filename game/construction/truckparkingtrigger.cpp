/*
 * Parks the truck on its first arrival, then lets the player tip its load with a button.
 * onTriggerEnter holds the truck on its marker under this trigger's own fade panel, and
 * parkRoutine brings up the button two seconds later. The button calls
 * truckbackbodycontrolbtnFunc, which starts the effects and tipRoutine, and that fills the bar and
 * finishes the level.
 */
#include "game/construction/truckparkingtrigger.h"

#include "engine/fx/ParticleSystem.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"
#include "game/machines/TruckController.h"

namespace gw {

GW_COMPONENT(truckparkingtrigger);

void truckparkingtrigger::fields(Fields& f) {
    f("snowStormParticles", snowStormParticles)("truckSnow", truckSnow)("fadePanel", fadePanel)(
        "truckposition", truckposition)("truckbackbodycontrolsBtn", truckbackbodycontrolsBtn)(
        "truckbackbody", truckbackbody)("truckbackdoor", truckbackdoor)("parking", parking)("once",
                                                                                            once);
}

void truckparkingtrigger::start() {
    act::show(truckSnow);
}

void truckparkingtrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "Truck") || once) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    once = true;
    act::hide(gm->truckMoveControls);
    GameObject* car = gm->levelCar();
    // The move controls were just hidden, so the player can no longer change the input; it is set
    // to zero here.
    if (auto* truck = car ? car->getComponent<TruckController>() : nullptr) truck->moveInputFunc(0);
    act::hide(parking);
    act::show(fadePanel);
    act::restartTweens(fadePanel);
    GameObject& entering = act::objectOf(other);
    act::freeze(&entering);
    if (truckposition) act::placeOn(&entering, truckposition->transform());
    act::show(gm->levelFixedCamera());
    // Emptied so that the five steps of 0.2 in tipRoutine bring it to exactly full.
    act::setBar(gm->levelBar(), 0.f);
    startCoroutine(parkRoutine());
}

Coroutine truckparkingtrigger::parkRoutine() {
    co_await WaitForSeconds(2);
    act::hide(fadePanel);
    act::show(truckbackbodycontrolsBtn);
}

void truckparkingtrigger::truckbackbodycontrolbtnFunc() {
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    if (snowStormParticles) snowStormParticles->play();
    act::restartTweens(gm->levelthreesnowAnimation);
    // Hidden on the first press, so a second press cannot start another tipRoutine and fill the
    // bar twice.
    act::hide(truckbackbodycontrolsBtn);
    act::restartTweens(truckbackbody);
    act::restartTweens(truckbackdoor);
    startCoroutine(tipRoutine());
}

Coroutine truckparkingtrigger::tipRoutine() {
    for (int i = 0; i < kSteps; ++i) {
        co_await WaitForSeconds(1);
        // The manager is looked up at each step; without one the step adds nothing, but the timing
        // goes on.
        if (gamemanager* gm = act::manager(*this)) act::addToBar(gm->levelBar(), kStep);
    }
    act::disableVolume(gameObject());
    if (gamemanager* gm = act::manager(*this)) gm->finishSequence();
}

}  // namespace gw
