#include "game/ads/RewardOffer.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "game/ads/TavreloSDK.h"

void RewardOffer::open(std::function<void()> grant) {
    grant_ = std::move(grant);
    if (subscribed_) return;
    TavreloSDK::Instance()->OnRewardAdReward.add(this, &RewardOffer::earned);
    subscribed_ = true;
}

void RewardOffer::earned() {
    // Taken before it runs, so a grant that opens a new offer keeps that one.
    std::function<void()> grant = std::exchange(grant_, nullptr);
    if (grant) grant();
}

void RewardOffer::close() {
    grant_ = nullptr;
    if (!subscribed_) return;
    subscribed_ = false;
    if (auto* facade = owner_.engine().findObjectOfType<TavreloSDK>(/*includeInactive=*/true))
        facade->OnRewardAdReward.remove(this, &RewardOffer::earned);
}
