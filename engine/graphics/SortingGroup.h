#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace gw {

// Draws the sprites of its object and everything below it as one unit in the 2D draw order:
// a group with a higher order lies over one with a lower order, whatever the orders of the
// sprites inside (those only order the sprites within the group).
class SortingGroup final : public Component {
    GW_COMPONENT_DECL(SortingGroup)

public:
    int32_t sortingOrder = 0;

    void fields(Fields& f) override;
};

}  // namespace gw
