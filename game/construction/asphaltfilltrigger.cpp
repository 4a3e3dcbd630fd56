#include "game/construction/asphaltfilltrigger.h"

#include "engine/fx/ParticleSystem.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"
#include "game/machines/sandThrowercontroller.h"

namespace gw {

GW_COMPONENT(asphaltfilltrigger);

void asphaltfilltrigger::fields(Fields& f) {
    f("asphaltParticles", asphaltParticles)("truck", truck)("sandDirection", sandDirection)(
        "spotDirection", spotDirection)("parking", parking)("newposition", newposition)("once",
                                                                                        once);
}

void asphaltfilltrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "SandThrower") || once) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    once = true;
    GameObject& machine = act::objectOf(other);
    act::stopMachine<sandThrowercontroller>(&machine, gm->sandthrowerMoveControls);
    act::hide(sandDirection);
    act::hide(parking);
    act::show(gm->levelFixedCamera());
    gm->fade();
    startCoroutine(fill());
    act::placeOn(&machine, transform(), 1.f);
    act::freeze(&machine);
    truck = &machine;
}

Coroutine asphaltfilltrigger::fill() {
    co_await WaitForSeconds(2);
    if (gamemanager* gm = act::manager(*this)) gm->unfade();
    if (asphaltParticles) asphaltParticles->play();
    co_await WaitForSeconds(5);
    if (asphaltParticles) asphaltParticles->stop();
    if (gamemanager* gm = act::manager(*this)) {
        act::hide(gm->levelFixedCamera());
        gm->fade();
    }
    if (newposition) act::placeOn(truck.get(), newposition->transform());
    co_await WaitForSeconds(2);
    gamemanager* gm = act::manager(*this);
    if (!gm) co_return;
    gm->unfade();
    act::release(truck.get());
    act::show(gm->sandthrowerMoveControls);
    act::show(spotDirection);
}

}  // namespace gw
