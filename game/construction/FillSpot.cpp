/*
 * Runs the sand thrower's stop at a filling spot in two halves. catchAtFillSpot takes the machine
 * from the player and hands it back through `caught`; fillAtSpot then plays the filling, moves the
 * machine on and returns control. The catch leaves the screen faded and the body kinematic, so the
 * sequence has to follow it.
 */
#include "game/construction/FillSpot.h"

#include "engine/fx/ParticleSystem.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw::act {

bool catchAtFillSpot(Component& spot, Collider& other, bool& once, const Ref<GameObject>& direction,
                     const Ref<GameObject>& parking, Ref<GameObject>& caught) {
    if (!isNamed(other, "SandThrower") || once) return false;
    gamemanager* gm = manager(spot);
    if (!gm) return false;
    // Set only once a manager is found, so a failed lookup leaves the spot able to catch later.
    once = true;
    GameObject& machine = objectOf(other);
    stopMachine(&machine, gm->sandthrowerMoveControls);
    hide(direction);
    hide(parking);
    show(gm->levelFixedCamera());
    gm->fade();
    placeOn(&machine, spot.transform(), 1.f);
    freeze(&machine);
    caught = &machine;
    return true;
}

Coroutine fillAtSpot(Component& spot, Ref<ParticleSystem> particles, Ref<GameObject> machine,
                     Ref<GameObject> next, Ref<GameObject> spotDirection) {
    co_await WaitForSeconds(2);
    if (gamemanager* gm = manager(spot)) gm->unfade();
    if (particles) particles->play();
    co_await WaitForSeconds(5);
    if (particles) particles->stop();
    // Looked up afresh after each wait, since the manager may have gone while the sequence was
    // suspended.
    if (gamemanager* gm = manager(spot)) {
        hide(gm->levelFixedCamera());
        gm->fade();
    }
    if (next) placeOn(machine.get(), next->transform());
    co_await WaitForSeconds(2);
    gamemanager* gm = manager(spot);
    if (!gm) co_return;
    gm->unfade();
    release(machine.get());
    show(gm->sandthrowerMoveControls);
    show(spotDirection);
}

}  // namespace gw::act
