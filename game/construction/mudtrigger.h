#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Field.h"
#include "engine/core/Object.h"

namespace gw {

class ParticleSystem;

// Sand and asphalt filling (indices 16 and 18): each heap the sand thrower drops in flattens
// (sand) or takes the asphalt texture (the level table's asphalt level, index 18) and adds its
// share of the surface (1.5625 %) and 0.0155 of the bar; at 100 % the level finishes 3 s
// later, once.
class mudtrigger final : public Component {
    GW_COMPONENT_DECL(mudtrigger)

public:
    Ref<ParticleSystem> sandParticles;
    Ref<ParticleSystem> asphaltParticles;
    AssetRef asphalttexture;
    bool once = false;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    static constexpr float kBarStep = 0.0155f;

private:
    Coroutine finish();
};

}  // namespace gw
