/*
 * Image's field list and the bounds of its fill amount.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace gw {

GW_COMPONENT(Image);

namespace {
const EnumNames kTypeNames{{"Simple", "Filled", "Sliced"}};
}

void Image::fields(Fields& f) {
    Graphic::fields(f);
    f.asset("sprite", sprite, AssetKind::Sprite);
    f.enumeration("type", imageType, kTypeNames);
    f("fillAmount", fillAmount_)("sliceBorder", sliceBorder);
}

// Clamped on reading because fields() binds the raw member: a file's 1.5 reads as 1.
float Image::fillAmount() const {
    return std::clamp(fillAmount_, 0.f, 1.f);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

}  // namespace gw
