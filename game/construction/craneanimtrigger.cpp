/*
 * Plays the crane state and sets both direction flags on each entry of an object tagged Player;
 * without an animator the entry is ignored.
 */
#include "game/construction/craneanimtrigger.h"

#include "engine/fx/Animator.h"
#include "game/construction/LevelActions.h"

namespace gw {

GW_COMPONENT(craneanimtrigger);

void craneanimtrigger::fields(Fields& f) {
    f("anime", anime);
}

void craneanimtrigger::onTriggerEnter(Collider& other) {
    if (!act::isTagged(other, "Player") || !anime) return;
    anime->play("CraneAnimation");
    anime->setBool("forward", true);
    anime->setBool("reverse", true);
}

}  // namespace gw
