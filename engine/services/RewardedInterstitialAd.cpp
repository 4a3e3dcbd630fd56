/*
 * Loads rewarded interstitial ads through loadAs(), which builds the ad and hands it to done.
 */
#include "engine/services/RewardedInterstitialAd.h"

namespace gw {

void RewardedInterstitialAd::load(const std::string& unitId, const AdRequest& request,
                                  LoadCallback done) {
    loadAs<RewardedInterstitialAd>(AdFormat::RewardedInterstitial, unitId, request,
                                   std::move(done));
}

}  // namespace gw
