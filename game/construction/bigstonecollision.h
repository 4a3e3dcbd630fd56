#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Methods.h"

namespace gw {

// Cutter level (index 3), at the stones: the cutter is caught and placed here under a fixed
// camera with its task button; the button hands the cutter back to the player, who then
// breaks the stones (cutterstonecollision).
class bigstonecollision final : public Component {
    GW_COMPONENT_DECL(bigstonecollision)

public:
    Ref<GameObject> cutterbtn;
    Ref<GameObject> cam;
    Ref<GameObject> cutter;
    Ref<GameObject> parking;
    bool once = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override { m("cutterBtnFunc", &bigstonecollision::cutterBtnFunc); }
    void onTriggerEnter(Collider& other) override;

    // The task button.
    void cutterBtnFunc();

private:
    Coroutine unfadeAfter(double seconds);
    Coroutine handBack();
};

}  // namespace gw
