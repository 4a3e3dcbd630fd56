#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gw {

class Animator;

// Plays the crane animation (state "CraneAnimation", both directions on) whenever the player's
// machine comes by.
class craneanimtrigger final : public Component {
    GW_COMPONENT_DECL(craneanimtrigger)

public:
    Ref<Animator> anime;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
