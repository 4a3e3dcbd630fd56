/*
 * Declares a label's fields to the component system, after those of its Graphic base.
 */
#include "engine/ui/Text.h"

namespace gw {

GW_COMPONENT(Text);

namespace {
// In the order of Text::Alignment; a new value needs its name at the same place.
const EnumNames kAlignmentNames{{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
                                 "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter",
                                 "LowerRight"}};
}

void Text::fields(Fields& f) {
    Graphic::fields(f);
    f("text", text)("fontSize", fontSize);
    f.enumeration("alignment", alignment, kAlignmentNames);
    f.asset("font", font, AssetKind::Any);
}

}  // namespace gw
