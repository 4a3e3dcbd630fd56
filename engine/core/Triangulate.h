#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

// Cuts a simple polygon (either winding, concave allowed) into triangles by ear clipping,
// each wound counter-clockwise. Slivers thinner than `minArea` are dropped.
std::vector<std::array<Vec2, 3>> triangulate(const std::vector<Vec2>& polygon,
                                             float minArea = 1e-5f);

// True when the polygon turns the same way at every corner.
bool isConvex(const std::vector<Vec2>& polygon);

}  // namespace gw
