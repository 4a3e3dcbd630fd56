#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services/FullScreenAd.h"

namespace gw {

// A full-screen ad between two moments of the game; no reward.
class InterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, const AdError*)>;
    // Loads an ad; `done` gets the ad or the error.
    static void load(const std::string& unitId, const AdRequest& request, LoadCallback done);
    void show() { present(nullptr); }

    InterstitialAd(AdNetwork& network, std::string unitId, ResponseInfo response)
        : FullScreenAd(network, AdFormat::Interstitial, std::move(unitId), std::move(response)) {}
};

}  // namespace gw
