/*
 * Ties the buttons of a test panel to the ad layer by method name. Each handler is one forwarding
 * call that looks the facade up afresh. Banner and app-open requests go straight to the facade's
 * mediation component, while the other calls pass through the facade and its checks.
 */
#include "game/ads/Sample.h"

#include "engine/core/Methods.h"
#include "game/ads/AdMediation.h"
#include "game/ads/TavreloSDK.h"

GW_COMPONENT(Sample);

namespace {
TavreloSDK& facade() {
    return *TavreloSDK::Instance();
}
// Dereferences the reference that the facade fills in its awake, so that must have run.
AdMediation& mediation() {
    return *facade().adMediation;
}
}  // namespace

void Sample::methods(gw::Methods& m) {
    m("RequestBanner", &Sample::RequestBanner)("ShowBanner", &Sample::ShowBanner)(
        "HideBanner", &Sample::HideBanner);
    m("RequestAppOpen", &Sample::RequestAppOpen)("ShowAppOpen", &Sample::ShowAppOpen);
    m("RequestInter", &Sample::RequestInter)("ShowInter", &Sample::ShowInter);
    m("RequestReward", &Sample::RequestReward)("ShowReward", &Sample::ShowReward);
    m("RequestMrec", &Sample::RequestMrec)("ShowMrec", &Sample::ShowMrec)("HideMrec",
                                                                          &Sample::HideMrec);
}

void Sample::RequestBanner() {
    mediation().RequestBannerAd();
}
void Sample::ShowBanner() {
    facade().ShowBanner();
}
void Sample::HideBanner() {
    facade().HideBanner();
}
void Sample::RequestAppOpen() {
    mediation().LoadAppOpen();
}
void Sample::ShowAppOpen() {
    mediation().ShowAppOpen();
}
// Only writes a log line; ShowInter is the button that starts a load when no interstitial is
// ready.
void Sample::RequestInter() {
    facade().RequestInterSample();
}
void Sample::ShowInter() {
    facade().ShowAdmobPriorityInter();
}
void Sample::RequestReward() {
    facade().LoadRewardedAd();
}
// Shows nothing unless a rewarded ad is already loaded, so RequestReward has to come first.
void Sample::ShowReward() {
    facade().ShowAdmobPriorityRewarded();
}
// The test panel's MREC buttons work the banner.
void Sample::RequestMrec() {
    mediation().RequestBannerAd();
}
void Sample::ShowMrec() {
    facade().ShowBanner();
}
void Sample::HideMrec() {
    facade().HideBanner();
}
