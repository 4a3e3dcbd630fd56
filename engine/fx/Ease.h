#pragma once

#include "engine/core/Field.h"

namespace gw {

// The shape of a tween's progress over its duration (the classic Penner curves).
enum class Ease : int32_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

// The names files use: "linear", "inQuad", "outQuad", ...
const EnumNames& easeNames();

// Progress at time fraction t in 0..1: 0 at 0 and 1 at 1; the back curves overshoot on the way.
float ease(Ease curve, float t);

}  // namespace gw
