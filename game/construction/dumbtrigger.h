#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

// Dump-truck levels (indices 5 and 14), at the tipping spot: the dump truck is caught, frozen
// on its marker under the fixed camera, and 2 s later the dump button shows (it runs the
// manager's dumbbackcontrolBtnFunc).
class dumbtrigger final : public Component {
    GW_COMPONENT_DECL(dumbtrigger)

public:
    Ref<GameObject> dumbtruckPosition;
    Ref<GameObject> dumbbtn;
    Ref<GameObject> parking;
    bool once = false;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

private:
    Coroutine showButton();
};

}  // namespace gw
