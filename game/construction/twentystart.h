#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// Paver level (index 19): its camera rides on the paver.
class twentystart final : public Component {
    GW_COMPONENT_DECL(twentystart)

public:
    Ref<GameObject> twntycamera;

    void fields(Fields& f) override { f("twntycamera", twntycamera); }
    void start() override;
};

}  // namespace gw
