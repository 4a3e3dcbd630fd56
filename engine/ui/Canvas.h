#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

// The root of a UI tree drawn over the screen. Its rectangle is the screen measured in canvas
// units: the layout is authored for a reference resolution, and the canvas scales it to the
// actual screen, matching the width, the height or a blend of both (in log space, so a screen
// twice as wide and half as high as the reference keeps scale 1 at a match of 0.5).
// Canvases draw in ascending sort order; among equal orders the one created first is below.
// A canvas inside another canvas's tree is part of that tree.
class Canvas final : public Component {
    GW_COMPONENT_DECL(Canvas)

public:
    Vec2 referenceResolution{1920.f, 1080.f};
    float matchWidthOrHeight = 0.5f;  // 0: follow the width, 1: follow the height
    int32_t sortOrder = 0;

    void fields(Fields& f) override;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's rectangle size in canvas units: the screen divided by the scale factor.
    Vec2 size() const;
    // No canvas above it in the hierarchy.
    bool isRootCanvas() const;

    static float scaleFor(Vec2 screen, Vec2 reference, float match);
};

}  // namespace gw
