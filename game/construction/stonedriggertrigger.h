#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

// A digger level's work spot: the digger is caught, placed here and frozen under a fixed
// camera with its handle button shown (the button runs the manager's drighandleBtnFunc).
class stonedriggertrigger final : public Component {
    GW_COMPONENT_DECL(stonedriggertrigger)

public:
    Ref<GameObject> drigBtn;
    Ref<GameObject> cam;
    Ref<GameObject> drigger;
    Ref<GameObject> parking;
    bool digger = false;  // the guard: set on the digger's first arrival

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

private:
    Coroutine unfade();
};

}  // namespace gw
