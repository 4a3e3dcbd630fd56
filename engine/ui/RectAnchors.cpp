/*
 * Turns one pair of parent fractions into a full set of anchors, pivot and size delta.
 */
#include "engine/ui/RectAnchors.h"

#include "engine/ui/RectTransform.h"

namespace gw {

void setStretchAnchorToFarSide(RectTransform& t, Vec2 s) {
    // Read before the fields change, since the rectangle follows from them.
    const Rect r = t.rect();
    t.pivot = {(s.x + 1.f) * 0.5f, (s.y + 1.f) * 0.5f};
    t.anchorMin = s;
    t.anchorMax = {1.f, 1.f};
    t.anchoredPosition = {0.f, 0.f};
    t.sizeDelta = {s.x * r.width, s.y * r.height};
}

void setStretchAnchorToSide(RectTransform& t, Vec2 s) {
    const Rect r = t.rect();
    t.pivot = {s.x * 0.5f, s.y * 0.5f};
    t.anchorMin = {0.f, 0.f};
    t.anchorMax = s;
    t.anchoredPosition = {0.f, 0.f};
    t.sizeDelta = {r.width * (1.f - s.x), r.height * (1.f - s.y)};
}

void setStretchAnchorTop(RectTransform& t) {
    // A 300 by 40 rectangle gets size delta (0, 40), so only its height counts.
    setStretchAnchorToFarSide(t, {0.f, 1.f});
}

void setStretchAnchorBottom(RectTransform& t) {
    setStretchAnchorToSide(t, {1.f, 0.f});
}

}  // namespace gw
