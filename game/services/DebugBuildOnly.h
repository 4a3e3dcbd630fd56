#pragma once

#include "engine/core/Component.h"

// Keeps its object for debug builds (config/ads.json's "debugBuild"): in any other build the
// object turns itself off when it wakes, so developer tools (the menu's ad inspector button,
// the ad layer's debug panel) never reach a player.
class DebugBuildOnly final : public gw::Component {
    GW_COMPONENT_DECL(DebugBuildOnly)

public:
    void awake() override;
};
