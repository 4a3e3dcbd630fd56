#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace gw {

class gamemanager;

// Stone level (index 10), on each stone: the grip crane's hook takes the stone (one at a
// time) and carries it to the drop zone, where it falls as a 50 kg body; the second stone
// dropped finishes the level 3 s later.
class destroycarstone final : public Component {
    GW_COMPONENT_DECL(destroycarstone)

public:
    Ref<GameObject> trigger;  // the drop zone

    void fields(Fields& f) override { f("trigger", trigger); }
    void onTriggerEnter(Collider& other) override;

    static constexpr int32_t kStones = 2;
    static constexpr float kDroppedMass = 50.f;  // kg

private:
    void pickUp(gamemanager& gm, GameObject& hook);
    void drop(gamemanager& gm);
    Coroutine finish();

    enum class State { Lying, Carried, Laid };
    State state_ = State::Lying;
};

}  // namespace gw
