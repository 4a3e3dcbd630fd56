#pragma once

#include "engine/core/Math.h"

namespace gw {

class RectTransform;

// Layout operations that pin a rectangle to edges of its parent, keeping its current width and
// height where they still count. `stretch` is in fractions of the parent.

// Anchors from `stretch` to the parent's upper-right corner, pivot halfway between:
// pivot ((s.x + 1) / 2, (s.y + 1) / 2), anchors s..(1, 1), anchored position 0,
// size delta (s.x * width, s.y * height).
void setStretchAnchorToFarSide(RectTransform& t, Vec2 stretch);
// Anchors from the parent's lower-left corner to `stretch`: pivot (s.x / 2, s.y / 2),
// anchors (0, 0)..s, anchored position 0, size delta (width * (1 - s.x), height * (1 - s.y)).
void setStretchAnchorToSide(RectTransform& t, Vec2 stretch);
// Full width along the top edge, keeping the height; pivot (0.5, 1).
void setStretchAnchorTop(RectTransform& t);
// Full width along the bottom edge, keeping the height; pivot (0.5, 0).
void setStretchAnchorBottom(RectTransform& t);

}  // namespace gw
