#pragma once

#include "engine/core/Component.h"

namespace gw {

// The scene's sun: a directional light shining along its object's forward (+Z) axis, with the
// ambient light that fills the shade. The renderer uses the first active one it finds.
class Light final : public Component {
    GW_COMPONENT_DECL(Light)

public:
    Color color{1.f, 0.96f, 0.9f, 1.f};
    float intensity = 1.f;
    Color ambientColor{0.38f, 0.4f, 0.45f, 1.f};
    bool shadows = true;
    // 1: shadowed surfaces get ambient light only; 0: shadows are invisible.
    float shadowStrength = 0.75f;
    // How far from the camera shadows reach, in metres.
    float shadowDistance = 80.f;

    void fields(Fields& f) override;
};

}  // namespace gw
