#pragma once

#include "engine/core/Math.h"

namespace gw {

// One pointer press, move or release as UI elements receive it. Screen positions are in
// pixels with the origin at the bottom-left corner and y pointing up.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0.f};
    Vec2 pressPosition{0.f};  // where this pointer went down
    int button = 0;           // 0: left mouse button or a touch
};

}  // namespace gw
