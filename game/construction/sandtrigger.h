#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

class ParticleSystem;

// A sand-thrower level's filling spot: the sand thrower is caught, held on the spot for 5 s
// of sand under the fixed camera (with a fade on either side), then set down on the next
// marker and handed back to the player.
class sandtrigger final : public Component {
    GW_COMPONENT_DECL(sandtrigger)

public:
    Ref<ParticleSystem> sandParticles;
    Ref<GameObject> truck;  // the machine held on the spot
    Ref<GameObject> sandDirection;
    Ref<GameObject> spotDirection;
    Ref<GameObject> parking;
    Ref<GameObject> newPosition;
    bool once = false;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
