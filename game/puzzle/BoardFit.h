#pragma once

#include "engine/core/Component.h"

namespace gw {

// Keeps the whole board in view whatever the screen's shape: the orthographic camera on its
// object shows at least `halfWidth` world units either side of its centre and `halfHeight` above
// and below it, the longer way filling the screen.
class BoardFit final : public Component {
    GW_COMPONENT_DECL(BoardFit)

public:
    float halfWidth = 9.6f;   // world units
    float halfHeight = 5.4f;  // world units

    void fields(Fields& f) override;
    void start() override { fit(); }
    void lateUpdate() override { fit(); }

private:
    void fit();
};

}  // namespace gw
