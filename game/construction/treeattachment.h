#pragma once

#include "engine/core/Component.h"

namespace gw {

// Tree level (index 9), on each standing tree: the grip crane's hook picks the tree up (when
// no tree hangs on it already), which shows the next fallen tree to carry.
class treeattachment final : public Component {
    GW_COMPONENT_DECL(treeattachment)

public:
    void start() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace gw
