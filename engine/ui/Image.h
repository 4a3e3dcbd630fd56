#pragma once

#include <cstdint>

#include "engine/core/Field.h"
#include "engine/ui/Graphic.h"

namespace gw {

// A sprite, tinted by the colour. A filled image shows the part of the sprite given by the
// fill amount, growing from the left edge (progress bars). A sliced image keeps its sprite's
// border at a fixed size and stretches only the middle (nine-slice), so a frame stays crisp
// however large its panel is: the border is the outer quarter of the sprite on each side, and
// `sliceBorder` is how many canvas units it takes on the screen (less when the image is too
// small for two of them).
class Image final : public Graphic {
    GW_COMPONENT_DECL(Image)

public:
    enum class Type : int32_t { Simple, Filled, Sliced };
    // The sprite's border, as a fraction of its width and height.
    static constexpr float kSpriteBorder = 0.25f;

    AssetRef sprite;
    Type imageType = Type::Simple;
    float sliceBorder = 32.f;

    void fields(Fields& f) override;

    // 0..1; values from files are clamped when read.
    float fillAmount() const;
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1.f;
};

}  // namespace gw
