/*
 * Takes the wrecked car through two contacts: the hook makes it a child, so it moves with the
 * crane, and the truck bed shows the wreck model and starts the finish. Both contacts add a step
 * to the same bar.
 */
#include "game/construction/carTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Slider.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(carTrigger);

void carTrigger::onTriggerEnter(Collider& other) {
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    if (act::isNamed(other, "KUNDA")) {
        transform().setParent(&act::objectOf(other).transform());
        act::addToBar(act::entry(gm->CompletionSlider, kCarBar), kBarStep);
    }
    if (act::isNamed(other, "BackBody")) {
        act::show(gm->leveltwlvDestroycarmodel);
        // The car is moved away and not destroyed, because finish still needs this object 3 s
        // later.
        startCoroutine(finish());
        // The carried car makes way for the wreck shown on the truck.
        transform().setPosition(Vec3(0.f));
        act::addToBar(act::entry(gm->CompletionSlider, kCarBar), kBarStep);
    }
}

Coroutine carTrigger::finish() {
    Log::info("challllllll");
    co_await WaitForSeconds(3);
    if (auto* box = gameObject().getComponent<BoxCollider>()) box->setEnabled(false);
    if (gamemanager* gm = act::manager(*this)) gm->finishSequence();
}

}  // namespace gw
