/*
 * Loads rewarded ads by passing the format and type to loadAs().
 */
#include "engine/services/RewardedAd.h"

namespace gw {

void RewardedAd::load(const std::string& unitId, const AdRequest& request, LoadCallback done) {
    loadAs<RewardedAd>(AdFormat::Rewarded, unitId, request, std::move(done));
}

}  // namespace gw
