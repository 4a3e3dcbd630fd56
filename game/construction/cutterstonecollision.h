#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

class ParticleSystem;

// Cutter level (index 3), on each stone: when the cutter runs into it, the cutter is held for
// 2 s while the stone breaks into debris, and the level's percentage rises by 16.65; the stone
// that brings it to 99 or more finishes the level 1 s later.
class cutterstonecollision final : public Component {
    GW_COMPONENT_DECL(cutterstonecollision)

public:
    bool once = false;
    Ref<ParticleSystem> cutterparticles;
    Ref<GameObject> vehicle;  // the cutter held while the stone breaks

    void fields(Fields& f) override;
    void onCollisionEnter(const Collision& collision) override;

    static constexpr float kStep = 16.65f;
    static constexpr float kDone = 99.f;

private:
    Coroutine breakRoutine();
};

}  // namespace gw
