/*
 * Runs a timed loading panel: enabling it swaps the banner for the MREC and starts the bar, and
 * the end of the bar asks for the interstitial before the panel deactivates itself.
 */
#include "game/ads/Fake_Loading_Ad.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ads/TavreloSDK.h"

GW_COMPONENT(Fake_Loading_Ad);

void Fake_Loading_Ad::fields(gw::Fields& f) {
    Component::fields(f);
    f("fillImage", fillImage)("LoadingTime", LoadingTime)("SmallEpsilon", SmallEpsilon);
}

void Fake_Loading_Ad::onEnable() {
    TavreloSDK* facade = TavreloSDK::Instance();
    facade->ShowMREC();
    facade->HideBanner();
    if (fillImage) fillImage->setFillAmount(0);
    startCoroutine(FillTheBar());
}

void Fake_Loading_Ad::onDisable() {
    // The facade may no longer exist at this point, hence the null check.
    if (TavreloSDK* facade = TavreloSDK::Existing()) facade->HideMREC();
}

gw::Coroutine Fake_Loading_Ad::FillTheBar() {
    float t = 0;
    while (t < LoadingTime) {
        // With LoadingTime 2, the fill at 0.5 s is 0.25. A LoadingTime below SmallEpsilon is
        // divided by SmallEpsilon instead.
        if (fillImage) fillImage->setFillAmount(t / std::max(LoadingTime, SmallEpsilon));
        t += gw::Time::deltaTime();
        co_await gw::WaitForEndOfFrame();
    }
    TavreloSDK::Instance()->ShowInterstitial();
    co_await gw::WaitForSeconds(kCloseDelay);
    gameObject().setActive(false);
}
