/*
 * Names the light's settings for a Fields visitor, after those of the Component base.
 */
#include "engine/graphics/Light.h"

namespace gw {

GW_COMPONENT(Light);

void Light::fields(Fields& f) {
    Component::fields(f);
    f("color", color)("intensity", intensity)("ambientColor", ambientColor)("shadows", shadows);
    f("shadowStrength", shadowStrength)("shadowDistance", shadowDistance);
}

}  // namespace gw
