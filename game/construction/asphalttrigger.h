#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

// A sand-thrower level's asphalt road: the sand thrower is set on the road's start with its
// own camera riding on it, and drives the road at a top speed setting of 2 (3 while held).
class asphalttrigger final : public Component {
    GW_COMPONENT_DECL(asphalttrigger)

public:
    Ref<GameObject> asphaltCamera;
    Ref<GameObject> car;
    Ref<GameObject> parking;
    Ref<GameObject> newposition;
    Ref<GameObject> newroad;
    bool once = false;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    static constexpr int32_t kHeldSpeed = 3;
    static constexpr int32_t kRoadSpeed = 2;

private:
    Coroutine handBack();
};

}  // namespace gw
