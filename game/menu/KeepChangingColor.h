#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gw {
class Camera;
}

// Next to a camera: clears the view to a solid colour that drifts from one random colour to
// the next, reaching each in about three seconds of game time.
class KeepChangingColor final : public gw::Component {
    GW_COMPONENT_DECL(KeepChangingColor)

public:
    gw::Ref<gw::Camera> cam;
    gw::Color targetColor;  // the colour being approached
    float timeLeft = 0.f;   // s left to reach targetColor

    void fields(gw::Fields& f) override;
    void start() override;
    void update() override;

    static constexpr float kDriftTime = 3.f;  // s to each new colour
};
