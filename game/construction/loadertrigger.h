#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

// Roller level (index 17), where the loader's part ends: under a fade the loader leaves and the
// road roller takes over on its marker, watched by the level's fixed camera riding on it.
class loadertrigger final : public Component {
    GW_COMPONENT_DECL(loadertrigger)

public:
    bool once = false;
    Ref<GameObject> parking;
    Ref<GameObject> newPosition;
    Ref<GameObject> newroad;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

private:
    Coroutine unfade();
};

}  // namespace gw
