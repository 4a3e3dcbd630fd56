#pragma once

#include <string>

#include "engine/assets/Config.h"
#include "game/boot/BuildSettings.h"

// config/build.json as a config: the three web addresses, each an http or https address.
class BuildSettingsFile final : public gw::Config {
    GW_RESOURCE_DECL(BuildSettingsFile)

public:
    BuildSettings settings;

    void fields(gw::Fields& f) override;
    void validate(gw::ValidationContext& v) const override;
};
