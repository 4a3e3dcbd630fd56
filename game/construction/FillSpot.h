#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

class ParticleSystem;

namespace act {

// The sand thrower's filling spots (sandtrigger, asphaltfilltrigger) run one sequence: the
// machine is caught on the spot and frozen under the fixed camera, held for 5 s of filling
// with a fade on either side, then set down on the next marker and handed back.

// Catches the sand thrower entering `spot` the first time; false for anything else.
bool catchAtFillSpot(Component& spot, Collider& other, bool& once, const Ref<GameObject>& direction,
                     const Ref<GameObject>& parking, Ref<GameObject>& caught);

// The filling after a catch, a sequence of `spot`.
Coroutine fillAtSpot(Component& spot, Ref<ParticleSystem> particles, Ref<GameObject> machine,
                     Ref<GameObject> next, Ref<GameObject> spotDirection);

}  // namespace act
}  // namespace gw
