#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

// Wrecked-car level (index 11), where the loader meets the parked grip crane: under a fade the
// loader is parked and the player takes over the grip crane, whose automatic button shows 2 s
// later; then the trigger removes itself.
class leveltwelvetrigger final : public Component {
    GW_COMPONENT_DECL(leveltwelvetrigger)

public:
    Ref<GameObject> loaderControls;
    Ref<GameObject> loaderModel;  // the parked loader shown after the swap
    Ref<GameObject> gripcrane;    // the drivable grip crane
    Ref<GameObject> gripCrancontrols;
    Ref<GameObject> gripsliderControls;
    Ref<GameObject> movecontrols;
    Ref<GameObject> gripCraneModel;  // the parked grip crane it replaces
    Ref<GameObject> dircetions;
    Ref<GameObject> parking;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    static constexpr int kCarBar = 9;
    static constexpr float kBarAfterSwap = 0.6f;
    static constexpr float kGripCraneAim = 0.4f;

private:
    Coroutine showAutoButton();
};

}  // namespace gw
