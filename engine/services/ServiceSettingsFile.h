#pragma once

#include <filesystem>

#include "engine/assets/Config.h"
#include "engine/services/ServiceSettings.h"

namespace gw {

// config/adnetwork.json as a config: the keys of applySetting, their nested objects spelling
// dotted keys ({"rewarded": {"watch": 0.5}} is rewarded.watch), applied in the order written
// so a format's own block after the shared values overrides them. Each value must be of its
// key's kind and in its range; a fault names the file, the value's line and the key.
class ServiceSettingsFile final : public Config {
    GW_RESOURCE_DECL(ServiceSettingsFile)

public:
    ServiceSettings settings;

    bool read(const JsonDocument& document, LoadErrors& errors) override;

    // The document's settings applied over `settings`; false, with the faults, when one is
    // wrong (`settings` may then hold a part of them).
    static bool apply(const JsonDocument& document, ServiceSettings& settings, LoadErrors& errors);
};

}  // namespace gw
