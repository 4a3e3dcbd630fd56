#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

// Cuts a simple polygon (either winding, concave allowed) into triangles by ear clipping,
// each wound counter-clockwise. Slivers thinner than `minArea` are dropped.
std::vector<std::array<Vec2, 3>> triangulate(const std::vector<Vec2>& polygon,
                                             float minArea = 1e-5f);

// The polygon's area, positive when it runs counter-clockwise (the shoelace formula).
float signedArea(const std::vector<Vec2>& polygon);

// True when the polygon turns the same way at every corner.
bool isConvex(const std::vector<Vec2>& polygon);

// Cuts a simple polygon into convex parts of at most `maxCorners` corners each, counter-
// clockwise: its triangles (as triangulate cuts them) merged across shared edges while the union
// stays convex (Hertel and Mehlhorn's method: never more than four times the fewest parts).
// A jigsaw piece of fifty corners comes out as about a dozen parts instead of fifty triangles.
std::vector<std::vector<Vec2>> convexParts(const std::vector<Vec2>& polygon, size_t maxCorners,
                                           float minArea = 1e-5f);

}  // namespace gw
