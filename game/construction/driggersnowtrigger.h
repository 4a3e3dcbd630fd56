#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

class ParticleSystem;
class Text;

// Snow level (index 1): each snow lump the digger pushes in adds 4 % and grows the heap; at
// exactly 100 % a 14 s cutscene plays (after 1 s) and the level finishes.
class driggersnowtrigger final : public Component {
    GW_COMPONENT_DECL(driggersnowtrigger)

public:
    int32_t snowClearNum = 0;
    Ref<Text> prcntText;
    Ref<ParticleSystem> snowParticles;
    Ref<GameObject> snow;               // the growing snow heap
    Ref<GameObject> snowpiece;          // template copied for each lump
    Ref<GameObject> snowpieceposition;  // where the copies go
    Ref<GameObject> prcntTextimg;
    bool once = false;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    static constexpr int32_t kStep = 4;
    static constexpr int32_t kFull = 100;

private:
    void growHeap();
    Coroutine endRoutine();
};

}  // namespace gw
