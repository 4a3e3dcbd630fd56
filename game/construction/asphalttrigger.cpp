/*
 * Catches the sand thrower once, moves it to the road's start as a fade begins, and gives it back
 * 2 s later. onTriggerEnter stores the machine in car, because handBack runs after the collision
 * call has ended and needs the same object.
 */
#include "game/construction/asphalttrigger.h"

#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"
#include "game/machines/sandThrowercontroller.h"

namespace gw {

GW_COMPONENT(asphalttrigger);

namespace {
// Searches upwards from the given object, since the collider may sit below the object with the
// controller; a null machine or a missing controller changes nothing.
void setMaxSpeed(GameObject* machine, int32_t value) {
    if (!machine) return;
    if (auto* drive = machine->getComponentInParent<sandThrowercontroller>())
        drive->maxSpeed = value;
}
}  // namespace

void asphalttrigger::fields(Fields& f) {
    f("asphaltCamera", asphaltCamera)("car", car)("parking", parking)("newposition", newposition)(
        "newroad", newroad)("once", once);
}

void asphalttrigger::onTriggerEnter(Collider& other) {
    if (!act::isNamed(other, "SandThrower") || once) return;
    gamemanager* gm = act::manager(*this);
    if (!gm) return;
    // Set only after a manager is found, so an entry without one does not use up the trigger.
    once = true;
    GameObject& machine = act::objectOf(other);
    act::hide(parking);
    act::freeze(&machine);
    setMaxSpeed(&machine, kHeldSpeed);
    car = &machine;
    if (newposition) act::placeOn(&machine, newposition->transform(), 1.f);
    gm->fade();
    act::hide(gm->levelFixedCamera());
    act::show(asphaltCamera);
    if (asphaltCamera) asphaltCamera->transform().setParent(&machine.transform());
    act::show(newroad);
    startCoroutine(handBack());
}

Coroutine asphalttrigger::handBack() {
    co_await WaitForSeconds(2);
    gamemanager* gm = act::manager(*this);
    if (!gm) co_return;
    gm->unfade();
    act::hide(gm->sandtruckTurnControls);
    act::release(car.get());
    setMaxSpeed(car.get(), kRoadSpeed);
    act::setBar(gm->levelBar(), 0.f);
}

}  // namespace gw
