#pragma once

#include "engine/core/Component.h"

namespace gw {

// A scene's sky and fog. Cameras that clear to the sky show a gradient from the horizon colour
// up to the sky colour; fog fades geometry into the fog colour between two distances.
class RenderSettings final : public Component {
    GW_COMPONENT_DECL(RenderSettings)

public:
    Color skyColor{0.36f, 0.58f, 0.86f, 1.f};
    Color horizonColor{0.78f, 0.86f, 0.93f, 1.f};
    bool fog = false;
    Color fogColor{0.78f, 0.86f, 0.93f, 1.f};
    float fogStart = 60.f;  // metres from the camera where fog begins
    float fogEnd = 300.f;   // and where it hides everything

    void fields(Fields& f) override;
};

}  // namespace gw
