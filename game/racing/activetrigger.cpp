/*
 * Switches on one of two finish volumes, chosen by the tag of the object that enters; it keeps no
 * state of its own.
 */
#include "game/racing/activetrigger.h"

#include "engine/assets/ValidationContext.h"
#include "engine/physics/Collider.h"
#include "game/racing/RaceTags.h"

namespace gw {

GW_COMPONENT(activetrigger);

void activetrigger::fields(Fields& f) {
    f("playerfinishTrigger", playerfinishTrigger)("AifinishTrigger", AifinishTrigger);
}

void activetrigger::validate(ValidationContext& v) const {
    if (!playerfinishTrigger) v.fault("playerfinishTrigger", "is empty; the gate arms it");
    if (!AifinishTrigger) v.fault("AifinishTrigger", "is empty; the gate arms it");
}

void activetrigger::onTriggerEnter(Collider& other) {
    // The tag is read from the collider's own object, not its rigidbody's, so a collider on an
    // untagged child arms nothing.
    const GameObject& car = other.gameObject();
    if (car.compareTag(racetags::kPlayer) && playerfinishTrigger)
        playerfinishTrigger->setActive(true);
    if (car.compareTag(racetags::kOpponent) && AifinishTrigger) AifinishTrigger->setActive(true);
}

}  // namespace gw
