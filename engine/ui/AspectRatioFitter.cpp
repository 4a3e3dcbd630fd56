/*
 * Computes a centred rectangle of the wanted ratio from the parent's size and writes it to the
 * RectTransform.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gw {

GW_COMPONENT(AspectRatioFitter);

namespace {
const EnumNames kModeNames{{"FitInParent", "EnvelopeParent"}};
}

void AspectRatioFitter::fields(Fields& f) {
    Component::fields(f);
    f.enumeration("aspectMode", aspectMode, kModeNames);
    f("aspectRatio", aspectRatio);
}

void AspectRatioFitter::fit() {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt || aspectRatio <= 0.f) return;
    const Vec2 parent = rt->parentRect().size();
    if (parent.x <= 0.f || parent.y <= 0.f) return;
    // Wider than the picture: fitting follows the height, covering the width.
    const bool followWidth =
        (parent.x / parent.y > aspectRatio) == (aspectMode == Mode::EnvelopeParent);
    // For 16:9 in a 1600x1200 parent, FitInParent follows the width and gives 1600x900, while
    // EnvelopeParent follows the height and gives about 2133x1200.
    const Vec2 size = followWidth ? Vec2(parent.x, parent.x / aspectRatio)
                                  : Vec2(parent.y * aspectRatio, parent.y);
    // With both anchors at one point the parent adds nothing to the size, so sizeDelta is the
    // whole size.
    rt->anchorMin = rt->anchorMax = rt->pivot = Vec2(0.5f);
    rt->anchoredPosition = Vec2(0.f);
    rt->sizeDelta = size;
}

}  // namespace gw
