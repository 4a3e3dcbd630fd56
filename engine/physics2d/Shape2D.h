#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

// The outline of a 2D collider in its object's own, unscaled x/y coordinates.
struct Shape2D {
    enum class Kind { Box, Circle, Polygon };

    Kind kind = Kind::Box;
    Vec2 offset{0.f};
    Vec2 size{1.f};                             // box: edge lengths
    float radius = 0.5f;                        // circle
    const std::vector<Vec2>* points = nullptr;  // polygon, owned by the collider

    bool operator==(const Shape2D&) const = default;
};

}  // namespace gw
