/*
 * Leaves the work to two shared helpers: catchAtFillSpot decides whether an entry counts, given
 * the once flag, and only when it returns true does fillAtSpot run as a coroutine on this
 * component.
 */
#include "game/construction/sandtrigger.h"

#include "engine/fx/ParticleSystem.h"
#include "game/construction/FillSpot.h"

namespace gw {

GW_COMPONENT(sandtrigger);

void sandtrigger::fields(Fields& f) {
    f("sandParticles", sandParticles)("truck", truck)("sandDirection", sandDirection)(
        "spotDirection", spotDirection)("parking", parking)("newPosition", newPosition)("once",
                                                                                        once);
}

void sandtrigger::onTriggerEnter(Collider& other) {
    if (act::catchAtFillSpot(*this, other, once, sandDirection, parking, truck))
        startCoroutine(act::fillAtSpot(*this, sandParticles, truck, newPosition, spotDirection));
}

}  // namespace gw
