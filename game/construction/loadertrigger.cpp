/*
 * Hands the level over from the loader to the road roller the first time an object named "Loader"
 * enters. onTriggerEnter swaps machine, controls and camera in one call after asking for the fade.
 * The unfade coroutine lifts that fade two seconds later.
 */
#include "game/construction/loadertrigger.h"

#include "engine/ui/Slider.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(loadertrigger);

void loadertrigger::fields(Fields& f) {
    f("once", once)("parking", parking)("newPosition", newPosition)("newroad", newroad);
}

void loadertrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "Loader") || once) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    // Set only after the manager is found, so an entry without one does not use up the trigger.
    once = true;
    act::hide(parking);
    gm->fade();
    act::hide(gm->levelCar());
    act::hide(gm->levelControls());
    gm->setFollowCameraActive(false);
    GameObject* fixed = gm->levelFixedCamera();
    act::show(fixed);
    act::show(gm->roller);
    if (gm->roller && newPosition) act::placeOn(gm->roller.get(), newPosition->transform(), 1.f);
    act::show(gm->rollerControls);
    // Parented after the roller is placed, so the jump to the marker does not drag the camera
    // along.
    if (fixed && gm->roller) fixed->transform().setParent(&gm->roller->transform());
    if (Slider* bar = gm->levelBar()) bar->gameObject().setActive(false);
    act::show(newroad);
    startCoroutine(unfade());
}

Coroutine loadertrigger::unfade() {
    co_await WaitForSeconds(2);
    if (gamemanager* gm = act::manager(*this)) gm->unfade();
}

}  // namespace gw
