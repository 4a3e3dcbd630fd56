#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace gw {

class ParticleSystem;

// Road-roller level (index 17): each sand heap the roller runs over is pressed flat and adds
// 1.5625 %; every entry at 100 % or more asks for the finish 1.5 s later (the level pays once).
class rollersandtrig final : public Component {
    GW_COMPONENT_DECL(rollersandtrig)

public:
    Ref<ParticleSystem> dust;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

private:
    Coroutine finish();
};

}  // namespace gw
