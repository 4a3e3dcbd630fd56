#include "game/ads/AdsConfig.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

struct Cache {
    std::optional<AdsConfig> given;
    std::optional<AdsConfig> fromFile;
    uint64_t generation = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

std::string* idField(DataCountainer& ids, const std::string& name) {
    const std::pair<const char*, std::string DataCountainer::*> fields[] = {
        {"BannerAdmobTestID", &DataCountainer::BannerAdmobTestID},
        {"MrecAdmobTestID", &DataCountainer::MrecAdmobTestID},
        {"InterAdmobTestID", &DataCountainer::InterAdmobTestID},
        {"RewardAdmobTestID", &DataCountainer::RewardAdmobTestID},
        {"AppOpenAdmobTestID", &DataCountainer::AppOpenAdmobTestID},
        {"RewardedInterstitialAdmobTestID", &DataCountainer::RewardedInterstitialAdmobTestID},
        {"bannerAdmobID", &DataCountainer::bannerAdmobID},
        {"priority_interAdmobID", &DataCountainer::priority_interAdmobID},
        {"rewardAdmobID", &DataCountainer::rewardAdmobID},
        {"appOpenAdmobID", &DataCountainer::appOpenAdmobID},
        {"mrecAdmobID", &DataCountainer::mrecAdmobID},
        {"rewardedInterAdmobID", &DataCountainer::rewardedInterAdmobID},
    };
    for (const auto& [key, member] : fields)
        if (name == key) return &(ids.*member);
    return nullptr;
}

std::string readIds(const nlohmann::json& ids, DataCountainer& out) {
    if (!ids.is_object()) return "\"ids\" is not an object";
    for (const auto& [name, value] : ids.items()) {
        std::string* field = idField(out, name);
        if (!field) return "\"ids\" names no ad unit field \"" + name + "\"";
        if (!value.is_string()) return "\"ids." + name + "\" is not a text";
        *field = value.get<std::string>();
    }
    return "";
}

}  // namespace

std::string AdsConfig::parse(const std::string& file, const std::string& text, AdsConfig& out) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) return file + ": not a JSON object";
    AdsConfig next;
    for (const auto& [key, value] : root.items()) {
        std::string error;
        if (key == "debugBuild" && value.is_boolean())
            next.debugBuild = value.get<bool>();
        else if (key == "testDeviceId" && value.is_string())
            next.testDeviceId = value.get<std::string>();
        else if (key == "consentTestDeviceIds" && value.is_array()) {
            for (const auto& id : value)
                if (id.is_string())
                    next.consentTestDeviceIds.push_back(id.get<std::string>());
                else
                    error = "\"consentTestDeviceIds\" holds a value that is not a text";
        } else if (key == "ids")
            error = readIds(value, next.ids);
        else
            error = "\"" + key + "\" is not a setting of the ad layer, or has the wrong type";
        if (!error.empty()) return file + ": " + error;
    }
    out = std::move(next);
    return "";
}

const AdsConfig& AdsConfig::current() {
    Cache& c = cache();
    if (c.given) return *c.given;
    if (c.fromFile && c.generation == gw::Assets::generation()) return *c.fromFile;
    c.generation = gw::Assets::generation();
    c.fromFile = AdsConfig{};
    std::string text, error;
    if (!gw::Assets::readText(kAssetPath, text, error))
        gw::Log::error(std::string(kAssetPath) + ": " + error +
                       "; the ad layer runs without release ids");
    else if (error = parse(gw::Assets::file(kAssetPath).string(), text, *c.fromFile);
             !error.empty())
        gw::Log::error(error + "; the ad layer runs without release ids");
    return *c.fromFile;
}

void AdsConfig::use(const AdsConfig& config) {
    cache().given = config;
}

void AdsConfig::useFile() {
    cache().given.reset();
}
