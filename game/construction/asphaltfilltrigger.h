#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

class ParticleSystem;

// A sand-thrower level's asphalt spot, run like the sand spot (sandtrigger): the machine is
// held for 5 s of asphalt under the fixed camera (with a fade on either side), then set down
// on the next marker and handed back to the player.
class asphaltfilltrigger final : public Component {
    GW_COMPONENT_DECL(asphaltfilltrigger)

public:
    Ref<ParticleSystem> asphaltParticles;
    Ref<GameObject> truck;  // the machine held on the spot
    Ref<GameObject> sandDirection;
    Ref<GameObject> spotDirection;
    Ref<GameObject> parking;
    Ref<GameObject> newposition;
    bool once = false;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
