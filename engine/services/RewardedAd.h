#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services/FullScreenAd.h"

namespace gw {

// A full-screen ad that pays a reward when the player watches it to the end.
class RewardedAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, const AdError*)>;
    // Loads an ad; `done` gets the ad or the error.
    static void load(const std::string& unitId, const AdRequest& request, LoadCallback done);
    // Shows the ad; `onReward` runs when the player has watched it to the end.
    void show(std::function<void(const Reward&)> onReward) { present(std::move(onReward)); }

    RewardedAd(AdNetwork& network, std::string unitId, ResponseInfo response)
        : FullScreenAd(network, AdFormat::Rewarded, std::move(unitId), std::move(response)) {}
};

}  // namespace gw
