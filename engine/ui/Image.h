#pragma once

#include <cstdint>

#include "engine/core/Field.h"
#include "engine/ui/Graphic.h"

namespace gw {

// A sprite, tinted by the colour. A filled image shows the part of the sprite given by the
// fill amount, growing from the left edge (progress bars).
class Image final : public Graphic {
    GW_COMPONENT_DECL(Image)

public:
    enum class Type : int32_t { Simple, Filled };

    AssetRef sprite;
    Type imageType = Type::Simple;

    void fields(Fields& f) override;

    // 0..1; values from files are clamped when read.
    float fillAmount() const;
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1.f;
};

}  // namespace gw
