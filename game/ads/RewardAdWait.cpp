#include "game/ads/RewardAdWait.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/TavreloSDK.h"

GW_COMPONENT(RewardAdWait);

void RewardAdWait::fields(gw::Fields& f) {
    Component::fields(f);
    f("counterText", counterText)("loadFailedText", loadFailedText)("crossButton", crossButton);
}

void RewardAdWait::methods(gw::Methods& m) {
    m("ShowAdDialog", &RewardAdWait::ShowAdDialog)("CancelDialog", &RewardAdWait::CancelDialog);
}

void RewardAdWait::onEnable() {
    gw::Time::setTimeScale(1);
    if (crossButton) crossButton->setActive(false);
    if (loadFailedText) loadFailedText->setActive(false);
}

void RewardAdWait::ShowAdDialog() {
    gameObject().setActive(true);
    TavreloSDK::Instance()->LoadRewardedAd();
    startCoroutine(Load());
}

void RewardAdWait::CancelDialog() {
    gameObject().setActive(false);
}

// Counts in real time: the game's clock may stop while the dialog is open (a level that runs
// out of time stops it), and a count on game time would then never end.
gw::Coroutine RewardAdWait::Load() {
    for (int counter = kCountFrom; counter > 0; --counter) {
        if (counterText) counterText->text = std::to_string(counter);
        co_await gw::WaitForSecondsRealtime(1);
    }
    TavreloSDK* facade = TavreloSDK::Instance();
    gw::Log::info(std::string("Rewarded Status:") +
                  (facade->isRewardAdLoaded() ? "True" : "False"));
    if (facade->isRewardAdLoaded()) {
        facade->ShowRewardedAd();
        gameObject().setActive(false);
        co_return;
    }
    // No second attempt: the player closes the dialog.
    if (crossButton) crossButton->setActive(true);
    if (loadFailedText) loadFailedText->setActive(true);
}
