/*
 * Derives the canvas's scale and its size in canvas units from UiInput's current screen size,
 * computing both anew on each call so that no stored value can go stale when the screen changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/UiInput.h"

namespace gw {

GW_COMPONENT(Canvas);

void Canvas::fields(Fields& f) {
    f("referenceResolution", referenceResolution)("matchWidthOrHeight", matchWidthOrHeight)(
        "sortOrder", sortOrder);
}

float Canvas::scaleFor(Vec2 screen, Vec2 reference, float match) {
    // A degenerate screen or reference has no meaningful ratio: draw at one pixel per unit.
    if (screen.x <= 0.f || screen.y <= 0.f || reference.x <= 0.f || reference.y <= 0.f) return 1.f;
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    // Blending the logarithms multiplies the two ratios instead of averaging them: 3840 by 1080 on
    // a 1920 by 1080 reference gives 1 and 0, so a match of 0.5 scales by 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(match, 0.f, 1.f));
}

float Canvas::scaleFactor() const {
    return scaleFor(engine().system<UiInput>().screenSize(), referenceResolution,
                    matchWidthOrHeight);
}

Vec2 Canvas::size() const {
    return engine().system<UiInput>().screenSize() / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    return !parent || !parent->gameObject().getComponentInParent<Canvas>();
}

}  // namespace gw
