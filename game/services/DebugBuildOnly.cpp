/*
 * Checks the build once, on waking, and deactivates the whole object outside debug builds.
 */
#include "game/services/DebugBuildOnly.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

GW_COMPONENT(DebugBuildOnly);

void DebugBuildOnly::awake() {
    if (!gw::Application::isDebugBuild()) gameObject().setActive(false);
}
