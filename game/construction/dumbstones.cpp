#include "game/construction/dumbstones.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(dumbstones);

void dumbstones::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "Bucket")) return;
    gamemanager* gm = act::manager(*this);
    // Eighttruckcounter is 1 from a delivery until the bucket takes a rock again.
    if (!gm || gm->Eighttruckcounter != 0) return;
    const int32_t loads = gm->craneRockDelivered();
    act::show(gm->cranePrcntImg);
    if (gm->deliveredRock && gm->bucketrockposition) {
        const Transform& at = gm->bucketrockposition->transform();
        engine().instantiate(*gm->deliveredRock, at.position(), at.rotation());
    }
    act::hide(gm->bucketrock);
    if (!one) {
        firstDelivery(*gm);
    } else {
        act::setText(gm->craneprcntText, "100%");
        act::show(gm->truckstone2);
        // The hint still asks for one more load; with the bed full it says the job is done
        // for the 2 s until the level finishes.
        if (gm->doTxt) act::setText(gm->doTxt->getComponentInChildren<Text>(true), kFullText);
    }
    // Equality on purpose: a scene starting the counter above 1 never finishes.
    if (loads == kLoads) startCoroutine(finish());
}

void dumbstones::firstDelivery(gamemanager& gm) {
    act::show(gm.truckstone1);
    one = true;
    act::setText(gm.craneprcntText, "50%");
    gm.eightTutorialBool = false;
    if (gm.cranleftBodyBtn) act::stopPulse(*gm.cranleftBodyBtn);
    act::show(gm.doTxt);
    act::show(gm.craneupArmBtn);
    act::show(gm.cranedownArmBtn);
    act::show(gm.craneRightBodyBtns);
}

Coroutine dumbstones::finish() {
    co_await WaitForSeconds(2);
    act::disableVolume(gameObject());
    if (gamemanager* gm = act::manager(*this)) gm->finishSequence();
}

}  // namespace gw
