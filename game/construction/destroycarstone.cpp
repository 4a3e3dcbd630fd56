#include "game/construction/destroycarstone.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(destroycarstone);

void destroycarstone::onTriggerEnter(Collider& other) {
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    // Only a stone still lying where it fell is taken (the hook that let one go in the drop
    // zone still reaches it), and only the stone on the hook is laid (one already laid may roll
    // back into the zone while the next one hangs).
    if (act::isNamed(other, "KUNDA") && !gm->levelElevenStoneBool && state_ == State::Lying)
        pickUp(*gm, act::objectOf(other));
    if (act::isNamed(other, "stoneTrigger") && gm->levelElevenStoneBool &&
        state_ == State::Carried)
        drop(*gm);
}

void destroycarstone::pickUp(gamemanager& gm, GameObject& hook) {
    act::show(trigger);
    act::show(gm.gripcranePrcntImg);
    act::show(gm.arrow);
    gm.levelElevenStoneBool = true;
    state_ = State::Carried;
    transform().setParent(&hook.transform());
}

void destroycarstone::drop(gamemanager& gm) {
    act::hide(gm.arrow);
    gm.levelElevenStoneCounter += 1;
    act::setText(gm.gripcraneprcnttext, act::percent(gm.levelElevenStoneCounter * 50.f));
    transform().setParent(nullptr);
    auto* body = gameObject().getComponent<Rigidbody>();
    if (!body) body = gameObject().addComponent<Rigidbody>();
    body->mass = kDroppedMass;
    if (auto* box = gameObject().getComponent<BoxCollider>()) box->isTrigger = false;
    gm.levelElevenStoneBool = false;
    state_ = State::Laid;
    // Equality on purpose: a scene starting the counter above 1 never finishes.
    if (gm.levelElevenStoneCounter == kStones) startCoroutine(finish());
}

Coroutine destroycarstone::finish() {
    co_await WaitForSeconds(3);
    if (auto* box = gameObject().getComponent<BoxCollider>()) box->setEnabled(false);
    if (gamemanager* gm = act::manager(*this)) gm->finishSequence();
}

}  // namespace gw
