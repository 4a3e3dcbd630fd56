/*
 * Leaves the work to two shared helpers: catchAtFillSpot judges the entering collider, and
 * fillAtSpot runs the timed filling as a coroutine on this component.
 */
#include "game/construction/asphaltfilltrigger.h"

#include "engine/fx/ParticleSystem.h"
#include "game/construction/FillSpot.h"

namespace gw {

GW_COMPONENT(asphaltfilltrigger);

void asphaltfilltrigger::fields(Fields& f) {
    f("asphaltParticles", asphaltParticles)("truck", truck)("sandDirection", sandDirection)(
        "spotDirection", spotDirection)("parking", parking)("newposition", newposition)("once",
                                                                                        once);
}

void asphaltfilltrigger::onTriggerEnter(Collider& other) {
    // Started only when the catch succeeds, with the same truck field passed to both calls.
    if (act::catchAtFillSpot(*this, other, once, sandDirection, parking, truck))
        startCoroutine(act::fillAtSpot(*this, asphaltParticles, truck, newposition, spotDirection));
}

}  // namespace gw
