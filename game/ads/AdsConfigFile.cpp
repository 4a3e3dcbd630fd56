/*
 * Maps the keys of the ads settings file to AdsConfig's fields and checks the values read. One
 * table of keys and member pointers drives both the field list and the blank check, so an id is
 * read and checked under the same name. Faults go to the validation context one by one, so a
 * single pass can report several.
 */
#include "game/ads/AdsConfigFile.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/assets/Configs.h"
#include "engine/assets/ValidationContext.h"

GW_CONFIG(AdsConfigFile, AdsConfig::kAssetPath);

namespace {

// A new ad unit id needs a row here: without one it is neither read nor checked.
constexpr std::pair<const char*, std::string DataCountainer::*> kIds[] = {
    {"ids.BannerAdmobTestID", &DataCountainer::BannerAdmobTestID},
    {"ids.MrecAdmobTestID", &DataCountainer::MrecAdmobTestID},
    {"ids.InterAdmobTestID", &DataCountainer::InterAdmobTestID},
    {"ids.RewardAdmobTestID", &DataCountainer::RewardAdmobTestID},
    {"ids.AppOpenAdmobTestID", &DataCountainer::AppOpenAdmobTestID},
    {"ids.RewardedInterstitialAdmobTestID", &DataCountainer::RewardedInterstitialAdmobTestID},
    {"ids.bannerAdmobID", &DataCountainer::bannerAdmobID},
    {"ids.priority_interAdmobID", &DataCountainer::priority_interAdmobID},
    {"ids.rewardAdmobID", &DataCountainer::rewardAdmobID},
    {"ids.appOpenAdmobID", &DataCountainer::appOpenAdmobID},
    {"ids.mrecAdmobID", &DataCountainer::mrecAdmobID},
    {"ids.rewardedInterAdmobID", &DataCountainer::rewardedInterAdmobID},
};

constexpr size_t kDeviceIdDigits = 32;

bool isDeviceId(const std::string& id) {
    // The length is tested first. The cast matters because isxdigit is undefined for a negative
    // char, which a non-ASCII byte can be.
    return id.size() == kDeviceIdDigits && std::all_of(id.begin(), id.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

}  // namespace

void AdsConfigFile::fields(gw::Fields& f) {
    f("debugBuild", config.debugBuild)("consentPlatform", config.consentPlatform);
    f("testDeviceId", config.testDeviceId);
    f("consentTestDeviceIds", config.consentTestDeviceIds);
    for (const auto& [key, member] : kIds) f(key, config.ids.*member);
}

void AdsConfigFile::validate(gw::ValidationContext& v) const {
    const std::string digits = std::to_string(kDeviceIdDigits) + " hex digits";
    // An empty testDeviceId is accepted as not set, whereas an empty entry in the consent list
    // below is a fault.
    if (!config.testDeviceId.empty() && !isDeviceId(config.testDeviceId))
        v.fault("testDeviceId", "\"" + config.testDeviceId + "\" is not " + digits);
    // The key carries the index from zero, so a bad second entry is reported as
    // consentTestDeviceIds[1].
    for (size_t i = 0; i < config.consentTestDeviceIds.size(); ++i)
        if (const std::string& id = config.consentTestDeviceIds[i]; !isDeviceId(id))
            v.fault("consentTestDeviceIds[" + std::to_string(i) + "]",
                    "\"" + id + "\" is not " + digits);
    for (const auto& [key, member] : kIds) {
        const std::string& id = config.ids.*member;
        // any_of is false for an empty string, so an id left empty passes.
        if (std::any_of(id.begin(), id.end(),
                        [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }))
            v.fault(key, "\"" + id + "\" holds a blank");
    }
}
