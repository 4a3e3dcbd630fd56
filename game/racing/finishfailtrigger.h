#pragma once

#include "engine/core/Component.h"

namespace gw {

// The player's finish volume: the first time the player's car (tagged "Player") enters it, the
// race is won. It lies inactive until the lap's gate arms it.
class finishfailtrigger final : public Component {
    GW_COMPONENT_DECL(finishfailtrigger)

public:
    bool once = true;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
