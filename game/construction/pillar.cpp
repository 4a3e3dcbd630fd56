/*
 * On the grip crane's first arrival, freezes the level's machine, swaps the pillar on the ground
 * for the manager's gripPilars and moves the machine to its marker. handBack lifts the fade and
 * releases the machine two seconds later.
 */
#include "game/construction/pillar.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(pillar);

void pillar::fields(Fields& f) {
    f("Vposition", Vposition)("pilar", pilar)("parking", parking)("once", once);
}

void pillar::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "GripCrane") || once) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    once = true;
    act::hide(parking);
    GameObject* machine = gm->levelCar();
    act::freeze(machine);
    act::show(gm->bridgeDirection);
    act::hide(gm->pillarDirection);
    gm->fade();
    act::hide(pilar);
    act::show(gm->gripPilars);
    if (Vposition) act::placeOn(machine, Vposition->transform());
    startCoroutine(handBack());
}

Coroutine pillar::handBack() {
    co_await WaitForSeconds(2);
    gamemanager* gm = act::manager(*this);
    if (!gm) co_return;
    gm->unfade();
    // Pairs with the freeze in onTriggerEnter; the machine is looked up again after the wait
    // instead of being kept as a pointer.
    act::release(gm->levelCar());
}

}  // namespace gw
