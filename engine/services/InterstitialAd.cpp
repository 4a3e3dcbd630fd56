/*
 * Loads interstitial ads by passing the format and type to loadAs(), which answers through done.
 */
#include "engine/services/InterstitialAd.h"

namespace gw {

void InterstitialAd::load(const std::string& unitId, const AdRequest& request, LoadCallback done) {
    loadAs<InterstitialAd>(AdFormat::Interstitial, unitId, request, std::move(done));
}

}  // namespace gw
