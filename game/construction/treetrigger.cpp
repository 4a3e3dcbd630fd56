/*
 * Takes in each "fallentree" object that enters, unless the manager's leveltenoncebool is set, and
 * replaces it with a copy of deliveredTree. The manager counts the deliveries, and the second one
 * starts finish.
 */
#include "game/construction/treetrigger.h"

#include "engine/core/Engine.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(treetrigger);

void treetrigger::onTriggerEnter(Collider& other) {
    if (!act::isTagged(other, "fallentree")) return;
    gamemanager* gm = act::manager(*this);
    if (!gm || gm->leveltenoncebool) return;
    act::show(gm->gripcranePrcntImg);
    act::hide(gm->arrow);
    const int32_t delivered = gm->treeDelivered();
    // One delivery shows 50 %, two show 100 %.
    act::setText(gm->gripcraneprcnttext, act::percent(static_cast<float>(delivered) * 50.f));
    act::addToBar(gm->levelBar(), kBarStep);
    // The copy stands at this trigger's position but keeps the rotation of its own template.
    if (gm->deliveredTree)
        engine().instantiate(*gm->deliveredTree, transform().position(),
                             gm->deliveredTree->transform().rotation());
    if (delivered == kTrees) startCoroutine(finish());
    engine().destroy(&act::objectOf(other));
}

Coroutine treetrigger::finish() {
    co_await WaitForSeconds(3);
    act::disableVolume(gameObject());
    if (gamemanager* gm = act::manager(*this)) gm->finishSequence();
}

}  // namespace gw
