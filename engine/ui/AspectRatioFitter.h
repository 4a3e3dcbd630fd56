#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace gw {

// Keeps its object's rectangle at one width-to-height ratio, centred in its parent: fitting
// inside it (the whole picture shows, with bars beside or above it) or covering it (the
// parent is filled and what is beyond its edges is cut off), as a picture behind a screen
// must at every screen shape. It sets the RectTransform when it is enabled and each frame.
class AspectRatioFitter final : public Component {
    GW_COMPONENT_DECL(AspectRatioFitter)

public:
    enum class Mode : int32_t { FitInParent, EnvelopeParent };

    Mode aspectMode = Mode::EnvelopeParent;
    float aspectRatio = 16.f / 9.f;

    void fields(Fields& f) override;
    void onEnable() override { fit(); }
    void update() override { fit(); }

    void fit();
};

}  // namespace gw
