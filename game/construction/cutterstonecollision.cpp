/*
 * Breaks a stone when the cutter hits it and keeps the shared tally on the manager.
 * onCollisionEnter freezes the cutter and remembers it in vehicle; breakRoutine later leaves
 * debris, frees the cutter and raises the percentage. Whether this stone ends the level depends on
 * the total at that moment.
 */
#include "game/construction/cutterstonecollision.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"

namespace gw {

GW_COMPONENT(cutterstonecollision);

void cutterstonecollision::fields(Fields& f) {
    f("once", once)("cutterparticles", cutterparticles)("vehicle", vehicle);
}

void cutterstonecollision::onCollisionEnter(const Collision& collision) {
    Log::info("enter");
    if (!collision.gameObject || collision.gameObject->name() != "Cutter" || once) return;
    if (cutterparticles) cutterparticles->play();
    act::freeze(collision.gameObject);
    vehicle = collision.gameObject;
    once = true;
    startCoroutine(breakRoutine());
}

Coroutine cutterstonecollision::breakRoutine() {
    co_await WaitForSeconds(2);
    gamemanager* gm = act::manager(*this);
    if (!gm) co_return;
    if (gm->stonePieces)
        engine().instantiate(*gm->stonePieces, transform().position(), transform().rotation());
    once = false;
    act::release(vehicle.get());
    gm->level4StoneCollision += 1;
    gm->lvlfourstonesBreakvalue += kStep;
    act::setText(gm->cutterprcnttext, act::percent(gm->lvlfourstonesBreakvalue));
    if (cutterparticles) cutterparticles->stop();
    // Counting from 0, five stones give 83.25 and are destroyed; the sixth gives about 99.9,
    // passes 99 and goes on to the finish.
    if (gm->lvlfourstonesBreakvalue < kDone) {
        engine().destroy(&gameObject());
        co_return;
    }
    // The last stone is hidden, not destroyed, as its routine still has a second to wait and a
    // collider to switch off.
    act::hideMesh(&gameObject());
    act::setText(gm->cutterprcnttext, "100%");
    co_await WaitForSeconds(1);
    if (auto* box = gameObject().getComponent<BoxCollider>()) box->setEnabled(false);
    if (gamemanager* live = act::manager(*this)) live->finishSequence();
}

}  // namespace gw
