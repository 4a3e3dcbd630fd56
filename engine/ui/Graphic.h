#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

// Something drawn in a UI rectangle. A raycast target catches pointers over its rectangle:
// it receives them (or passes them to the nearest parent that handles pointers) and keeps
// them from whatever lies beneath. Colour channels are stored as given; drawing clamps them.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    void fields(Fields& f) override;
};

}  // namespace gw
