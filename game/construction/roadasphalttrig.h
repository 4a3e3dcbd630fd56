#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace gw {

class ParticleSystem;

// Paver level (index 19): each asphalt load the paver lays adds 1.5625 % and 0.0156 of the
// bar; the load that brings the bar to 0.9984 starts the end cutscene (aftercutscene in it
// finishes the level).
class roadasphalttrig final : public Component {
    GW_COMPONENT_DECL(roadasphalttrig)

public:
    Ref<ParticleSystem> roadasphaltparticles;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    static constexpr float kBarStep = 0.0156f;
    static constexpr float kBarDone = 0.9984f;
    static constexpr int kPaverLevel = 19;

private:
    Coroutine endCutscene();
};

}  // namespace gw
