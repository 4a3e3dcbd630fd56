#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

// Landslide level (index 13), at the work spot: the digger is caught and frozen on its marker
// under the level's fixed camera with the handle button shown, and the road is swapped for the
// one under repair.
class levelforteentrigger final : public Component {
    GW_COMPONENT_DECL(levelforteentrigger)

public:
    Ref<GameObject> newPosition;
    Ref<GameObject> road;
    Ref<GameObject> newRoad;
    Ref<GameObject> totaroad1;
    Ref<GameObject> totaroad2;
    Ref<GameObject> trfic;
    Ref<GameObject> parking;
    bool once = false;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    static constexpr int kFixedCamera = 13;

private:
    Coroutine unfade();
};

}  // namespace gw
