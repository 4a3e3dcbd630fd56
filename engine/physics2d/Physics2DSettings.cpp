/*
 * Hands the component's list of self-ignoring layers to the 2D world on enable and empties the
 * world's set on disable. The world keeps a single set, so enabling replaces the earlier rules
 * instead of adding to them.
 */
#include "engine/physics2d/Physics2DSettings.h"

#include <set>
#include <string>

#include "engine/assets/ValidationContext.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace gw {

GW_COMPONENT(Physics2DSettings);

void Physics2DSettings::fields(Fields& f) {
    Component::fields(f);
    f("layersIgnoringThemselves", layersIgnoringThemselves);
}

void Physics2DSettings::validate(ValidationContext& v) const {
    for (int32_t layer : layersIgnoringThemselves)
        if (layer < 0 || layer > 31)
            v.fault("layersIgnoringThemselves",
                    "layer " + std::to_string(layer) + " is outside 0..31");
}

void Physics2DSettings::onEnable() {
    engine().system<Physics2DWorld>().setLayersIgnoringThemselves(
        std::set<int>(layersIgnoringThemselves.begin(), layersIgnoringThemselves.end()));
}

void Physics2DSettings::onDisable() {
    // Without a world there are no rules left to clear.
    if (auto* world = engine().findSystem<Physics2DWorld>()) world->setLayersIgnoringThemselves({});
}

}  // namespace gw
