#pragma once

#include "engine/assets/Config.h"
#include "game/ads/AdsConfig.h"

// config/ads.json as a config: AdsConfig's fields under the keys the file uses ("ids" groups
// the twelve ad unit ids) and their rules.
class AdsConfigFile final : public gw::Config {
    GW_RESOURCE_DECL(AdsConfigFile)

public:
    AdsConfig config;

    void fields(gw::Fields& f) override;
    // Device ids are 32 hex digits; an ad unit id holds no blanks (an empty one switches its
    // format off).
    void validate(gw::ValidationContext& v) const override;
};
