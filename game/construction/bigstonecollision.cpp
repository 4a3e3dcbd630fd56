/*
 * Runs a two-part stop for the cutter: the trigger holds it under cam and shows the button, and
 * the button press starts the hand-back. Each part begins a fade before it switches the camera,
 * and lifts it 1.5 s later.
 */
#include "game/construction/bigstonecollision.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(bigstonecollision);

void bigstonecollision::fields(Fields& f) {
    f("cutterbtn", cutterbtn)("cam", cam)("cutter", cutter)("parking", parking)("once", once);
}

void bigstonecollision::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "Cutter") || once) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    once = true;
    act::stopMachine(&act::objectOf(other), gm->cuttermoveControls);
    act::show(gm->cutterprcntimg);
    gm->fade();
    act::placeOn(gm->levelCar(), transform());
    act::hide(parking);
    act::show(cutterbtn);
    act::show(cam);
    act::freeze(cutter.get());
    startCoroutine(unfadeAfter(1.5));
}

Coroutine bigstonecollision::unfadeAfter(double seconds) {
    co_await WaitForSeconds(seconds);
    if (gamemanager* gm = act::manager(*this)) gm->unfade();
}

// Hiding the button first keeps a second press from starting another hand-back; control returns 2
// s after the press and the fade lifts at 3.5 s.
void bigstonecollision::cutterBtnFunc() {
    act::hide(cutterbtn);
    startCoroutine(handBack());
}

Coroutine bigstonecollision::handBack() {
    co_await WaitForSeconds(2);
    if (gamemanager* gm = act::manager(*this)) {
        gm->fade();
        act::hide(cam);
        act::release(cutter.get());
        act::show(gm->cuttermoveControls);
    }
    co_await unfadeAfter(1.5);
}

}  // namespace gw
