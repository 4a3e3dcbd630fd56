/*
 * Maps a time fraction to eased progress with one closed formula per curve, holding no state. The
 * bounce has a helper because it is pieced together from arcs, and a name table in enumerator
 * order serves scene files.
 */
#include "engine/fx/Ease.h"

#include <cmath>

namespace gw {

namespace {
constexpr float kPi = 3.14159265358979f;
// Overshoot of the back curves: about 10 % past the end.
constexpr float kBack = 1.70158f;

// The arcs join without a jump: at t = 1/d the first gives 1 and the second 7.5625 * (0.5/2.75)^2
// + 0.75 = 1. The last also ends at 1, as 0.015625 + 0.984375.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // Four arcs, each a parabola around its own middle.
    auto arc = [&](float middle, float top) { return n * (t - middle) * (t - middle) + top; };
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) return arc(1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(2.25f / d, 0.9375f);
    return arc(2.625f / d, 0.984375f);
}
}  // namespace

const EnumNames& easeNames() {
    // The list carries no values, so position alone ties a name to its enumerator; keep it in the
    // order of Ease.
    static const EnumNames names{{"linear", "inQuad", "outQuad", "inOutQuad", "inCubic", "outCubic",
                                  "inOutCubic", "inSine", "outSine", "inOutSine", "inBack",
                                  "outBack", "inOutBack", "outBounce"}};
    return names;
}

float ease(Ease curve, float t) {
    // Pins both ends exactly, so rounding in sin, cos or pow can't leave a finished tween just
    // short of its end.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(2.f - 2.f * t, 3.f) / 2.f;
        case Ease::InSine:
            return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.f);
        case Ease::InOutSine:
            return (1.f - std::cos(t * kPi)) / 2.f;
        case Ease::InBack:
            return t * t * ((kBack + 1.f) * t - kBack);
        case Ease::OutBack: {
            // u runs from -1 to 0, which mirrors InBack: at u = -1 the sum is 1 - 1 = 0.
            const float u = t - 1.f;
            return 1.f + u * u * ((kBack + 1.f) * u + kBack);
        }
        case Ease::InOutBack: {
            const float c = kBack * 1.525f;
            const float u = 2.f * t;
            // Both halves meet at 0.5 when t = 0.5: here u = 1 gives 1/2, below v = -1 gives (-1 +
            // 2)/2.
            if (u < 1.f) return u * u * ((c + 1.f) * u - c) / 2.f;
            const float v = u - 2.f;
            return (v * v * ((c + 1.f) * v + c) + 2.f) / 2.f;
        }
        case Ease::OutBounce:
            return outBounce(t);
    }
    return t;
}

}  // namespace gw
