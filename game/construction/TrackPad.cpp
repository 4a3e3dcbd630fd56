/*
 * Turns a held pointer's frame-to-frame movement into xValue and yValue. While pressed is set,
 * update measures the step since prevMousePos, passes it through follow and stores the new
 * position last; once released, all three go back to zero.
 */
#include "game/construction/TrackPad.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Input.h"

namespace gw {

GW_COMPONENT(TrackPad);

namespace {
// Pointer movements this small are hand tremor, not a drag.
constexpr float kDeadZonePixels = 0.1f;

// A still pointer drops the value to 0 at once; only movement beyond the dead zone is eased. With
// maxStep 2 and a steady delta of 10, the value goes 0, 2, 4.
float follow(float current, float delta, float maxStep) {
    return std::fabs(delta) > kDeadZonePixels ? TrackPad::moveTowards(current, delta, maxStep)
                                              : 0.f;
}
}  // namespace

void TrackPad::fields(Fields& f) {
    f("prevMousePos", prevMousePos)("rotationSpeed", rotationSpeed)("pressed", pressed)(
        "xValue", xValue)("yValue", yValue);
}

float TrackPad::moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return target >= current ? current + maxDelta : current - maxDelta;
}

void TrackPad::update() {
    if (!pressed) {
        xValue = 0.f;
        yValue = 0.f;
        prevMousePos = Vec2(0.f);
        return;
    }
    const Vec2 p = Input::mousePosition();
    const float maxStep = rotationSpeed * Time::deltaTime();
    xValue = follow(xValue, prevMousePos.x - p.x, maxStep);
    yValue = follow(yValue, prevMousePos.y - p.y, maxStep);
    prevMousePos = p;
}

}  // namespace gw
