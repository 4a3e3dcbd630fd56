#pragma once

#include "engine/core/Component.h"

namespace gw {

// The opponent's finish volume: the first time the opponent (tagged "AICar") enters it, the
// race is lost. It lies inactive until the lap's gate arms it.
class aifinishtrigger final : public Component {
    GW_COMPONENT_DECL(aifinishtrigger)

public:
    bool once = true;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
