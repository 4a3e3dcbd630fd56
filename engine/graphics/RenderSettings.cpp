/*
 * Lists the sky and fog settings by name for a Fields visitor, base fields first.
 */
#include "engine/graphics/RenderSettings.h"

namespace gw {

GW_COMPONENT(RenderSettings);

void RenderSettings::fields(Fields& f) {
    Component::fields(f);
    f("skyColor", skyColor)("horizonColor", horizonColor)("fog", fog)("fogColor", fogColor);
    f("fogStart", fogStart)("fogEnd", fogEnd);
}

}  // namespace gw
