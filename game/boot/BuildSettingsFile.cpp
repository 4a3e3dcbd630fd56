/*
 * Reads and validates the addresses by looping over kAddresses, so a member listed there needs no
 * change here; an empty address passes, and one that breaks the address rule is reported under its
 * key.
 */
#include "game/boot/BuildSettingsFile.h"

#include "engine/assets/Configs.h"
#include "engine/assets/ValidationContext.h"

GW_CONFIG(BuildSettingsFile, BuildSettings::kAssetPath);

void BuildSettingsFile::fields(gw::Fields& f) {
    for (const auto& [key, member] : BuildSettings::kAddresses) f(key, settings.*member);
}

void BuildSettingsFile::validate(gw::ValidationContext& v) const {
    for (const auto& [key, member] : BuildSettings::kAddresses)
        if (const std::string& address = settings.*member; !address.empty())
            if (std::string why = BuildSettings::checkAddress(address); !why.empty())
                v.fault(key, why);
}
