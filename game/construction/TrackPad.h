#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

// The on-screen touch area that turns finger drags into two smoothed values; the level
// manager feeds them to the follow camera's orbit inputs, so dragging turns the camera.
// The outputs are the pointer's movement since the last frame in pixels, reversed in sign,
// each value's change limited to rotationSpeed per second, and movements of 0.1 px or less
// read as 0.
class TrackPad final : public Component {
    GW_COMPONENT_DECL(TrackPad)

public:
    Vec2 prevMousePos{0.f};
    float rotationSpeed = 0.f;
    bool pressed = false;
    float xValue = 0.f;
    float yValue = 0.f;

    void fields(Fields& f) override;
    void update() override;
    void onPointerDown(const PointerEvent&) override { pressed = true; }
    void onPointerUp(const PointerEvent&) override { pressed = false; }

    // t when |t - c| <= maxDelta, else c moved by maxDelta toward t.
    static float moveTowards(float current, float target, float maxDelta);
};

}  // namespace gw
