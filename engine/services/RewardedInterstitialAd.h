#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services/FullScreenAd.h"

namespace gw {

// A full-screen ad shown between moments of the game that still pays a reward when watched.
class RewardedInterstitialAd final : public FullScreenAd {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedInterstitialAd>, const AdError*)>;
    // Loads an ad; `done` gets the ad or the error.
    static void load(const std::string& unitId, const AdRequest& request, LoadCallback done);
    // Shows the ad; `onReward` runs when the player has watched it to the end.
    void show(std::function<void(const Reward&)> onReward) { present(std::move(onReward)); }

    RewardedInterstitialAd(AdNetwork& network, std::string unitId, ResponseInfo response)
        : FullScreenAd(network, AdFormat::RewardedInterstitial, std::move(unitId),
                       std::move(response)) {}
};

}  // namespace gw
