/*
 * Swaps the player from the loader to the grip crane when an object named "Loader" enters.
 * onTriggerEnter makes the whole swap in one call, right after asking the manager for a fade.
 * showAutoButton then waits two seconds before it shows the automatic button, lifts the fade and
 * destroys this object.
 */
#include "game/construction/leveltwelvetrigger.h"

#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(leveltwelvetrigger);

void leveltwelvetrigger::fields(Fields& f) {
    f("loaderControls", loaderControls)("loaderModel", loaderModel)("gripcrane", gripcrane)(
        "gripCrancontrols", gripCrancontrols)("gripsliderControls", gripsliderControls)(
        "movecontrols", movecontrols)("gripCraneModel", gripCraneModel)("dircetions", dircetions)(
        "parking", parking);
}

void leveltwelvetrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "Loader")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    act::hide(parking);
    gm->fade();
    act::hide(&act::objectOf(other));
    act::hide(loaderControls);
    act::hide(gripCraneModel);
    act::show(gripcrane);
    act::freeze(gripcrane.get());
    // The parked model is already hidden, but its transform still gives the pose at which the
    // drivable crane has to appear.
    if (gripCraneModel) act::placeOn(gripcrane.get(), gripCraneModel->transform());
    if (gm->cam) {
        gm->cam->rig(FollowCamera::Rig::Middle).trackedObjectOffset.y = kGripCraneAim;
        gm->cam->setTarget(gripcrane.get());
    }
    act::show(gripCrancontrols);
    act::hide(movecontrols);
    act::hide(gripsliderControls);
    act::show(loaderModel);
    act::hide(dircetions);
    // The bar is set to 0.6 outright, not added to, so what it held before does not matter.
    act::setBar(act::entry(gm->CompletionSlider, kCarBar), kBarAfterSwap);
    startCoroutine(showAutoButton());
}

Coroutine leveltwelvetrigger::showAutoButton() {
    co_await WaitForSeconds(2);
    if (gamemanager* gm = act::manager(*this)) {
        act::show(gm->autoBtn);
        gm->unfade();
    }
    // Outside the manager check, so the trigger goes away even when no manager is found.
    engine().destroy(&gameObject());
}

}  // namespace gw
