/*
 * Turns the game's ad requests into calls on the mediation component and keeps ads in stock.
 * ServerInitialized initialises the mediation and starts a repeating check, which drops expired
 * ads and asks again for a missing interstitial or rewarded ad once its back-off allows. The show
 * calls decide by the loaded flags that the mediation holds. Banner calls first record the hide
 * flag and the position there, then ask for the banner. Status lines gather in a capped debug text
 * while the debugger is on.
 */
#include "game/ads/TavreloSDK.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/ui/RectAnchors.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdsConfig.h"

GW_COMPONENT(TavreloSDK);

namespace {
// The analytics layer below reaches the facade through its accessor.
const bool kLinked =
    (AdFacadeLink::install([]() -> AdFacadeLink* { return TavreloSDK::Instance(); }), true);

constexpr double kFirstCheck = 20.0;     // s of game time after ServerInitialized
constexpr double kCheckInterval = 10.0;  // s of game time between checks
}  // namespace

void TavreloSDK::fields(gw::Fields& f) {
    GenericSingletonClass::fields(f);
    f("adMediation", adMediation)("DebugPanel", DebugPanel)("DebugText", DebugText);
    f("doLoadAds", doLoadAds)("enableDebugger", enableDebugger);
}

// The operations test scenes and scene bindings may call.
void TavreloSDK::methods(gw::Methods& m) {
    using T = TavreloSDK;
    m("ServerInitialized", &T::ServerInitialized);
    m("ShowBanner", &T::ShowBanner)("ShowBannerBottom", &T::ShowBannerBottom)("HideBanner",
                                                                              &T::HideBanner);
    m("ShowMREC", &T::ShowMREC)("HideMREC", &T::HideMREC);
    m("ShowInterstitial", &T::ShowInterstitial)("ShowAdmobPriorityInter",
                                                &T::ShowAdmobPriorityInter);
    m("LoadRewardedAd", &T::LoadRewardedAd)("ShowRewardedAd", &T::ShowRewardedAd);
    m("ShowAdmobPriorityRewarded", &T::ShowAdmobPriorityRewarded);
    m("LoadRewardedInterstitialAd", &T::LoadRewardedInterstitialAd);
    m("ShowRewardedInterstitialAd", &T::ShowRewardedInterstitialAd);
    m("LoadAppOpenAd", &T::LoadAppOpenAd)("ShowAppOpenAd", &T::ShowAppOpenAd)("OpenAdInspector",
                                                                              &T::OpenAdInspector);
    m("RequestBannerSample", &T::RequestBannerSample)("RequestInterSample", &T::RequestInterSample);
    m("EnableDebugger", static_cast<void (T::*)(bool)>(&T::EnableDebugger));
    m("DoLoadAds", static_cast<void (T::*)(bool)>(&T::DoLoadAds));
}

// Uses a mediation component that already sits on this object and adds one only when there is
// none. The ad unit ids are taken from the settings once, here, so the getters serve these from
// then on.
void TavreloSDK::awake() {
    (void)kLinked;
    adMediation = gameObject().getComponent<AdMediation>();
    if (!adMediation) adMediation = gameObject().addComponent<AdMediation>();
    commonIds = AdsConfig::current().ids;
    engine().dontDestroyOnLoad(&gameObject());
}

// Dereferences without a test, so every caller relies on awake having bound the component.
AdMediation& TavreloSDK::mediation() const {
    return *adMediation;
}

// The mediation is initialised before the timer starts, because the checks read its state.
void TavreloSDK::ServerInitialized() {
    mediation().Init();
    StartCheckingAdAvailability();
}

// With the clock at normal speed the checks fall 20 s, 30 s, 40 s and so on after the start. A
// back-off that ends at 31 s is therefore noticed by the check at 40 s.
void TavreloSDK::StartCheckingAdAvailability() {
    invokeRepeating([this] { RecursiveCheck(); }, kFirstCheck, kCheckInterval);
}

void TavreloSDK::RecursiveCheck() {
    // Comes before the flags are read, so that an expired ad is not counted as stock.
    mediation().dropExpiredAds();
    const AdMediation& m = mediation();
    // One missing ad is enough to run both loaders; each of them skips its own format when that is
    // already loaded.
    if (m.IsPriorityIntersitialLoadedAdmob && m.IsRewardAdLoadedAdmob) {
        PrintStatus("All Ads loaded");
        return;
    }
    PrintStatus("Some Ads not loaded. Requesting to load");
    doLoadAds = true;
    LoadAdsAfterInverval();
}

void TavreloSDK::LoadAdsAfterInverval() {
    PrintStatus("Loading After Interval");
    // The request is spent as soon as it is acted on: after DoLoadAds(true) returns, DoLoadAds()
    // reads false again.
    doLoadAds = false;
    LoadInterstitialInterval();
    LoadRewardedAdsInterval();
}

// The interval loads are the layer's own retries: they wait out the back-off of a failed load.
void TavreloSDK::LoadInterstitialInterval() {
    // The back-off is asked about only when nothing is loaded. After a third network error in a
    // row the wait is 40 s, and checks that fall within it pass without a request.
    if (!mediation().IsPriorityIntersitialLoadedAdmob &&
        mediation().mayRetry(gw::AdFormat::Interstitial))
        mediation().LoadPriorityInterstitialAd();
}

void TavreloSDK::LoadRewardedAdsInterval() {
    if (!mediation().IsRewardAdLoadedAdmob && mediation().mayRetry(gw::AdFormat::Rewarded))
        mediation().RequestRewardedAdAdmob();
}

void TavreloSDK::LoadBannerAdsInterval() {
    // A banner that was hidden on request must not come back by itself, and one that is loaded
    // needs no new request.
    if (mediation().BannerHideCalled || mediation().IsBannerLoadedAdmob) return;
    PrintStatus("Banner Ad Show Called From Interval");
    ShowBannerCalling();
}

void TavreloSDK::DoLoadAds(bool value) {
    doLoadAds = value;
    if (value) LoadAdsAfterInverval();
}

void TavreloSDK::ShowBanner() {
    PrintStatus("Show Top Banner Called");
    // Undoes an earlier HideBanner. The flag and the position are both set before the request,
    // since ShowBannerCalling may also place the debug strip by that position.
    mediation().BannerHideCalled = false;
    mediation().adPosition = gw::AdPosition::TopLeft;
    ShowBannerCalling();
}

void TavreloSDK::ShowBannerBottom() {
    PrintStatus("Show Bottom banner called");
    mediation().BannerHideCalled = false;
    mediation().adPosition = gw::AdPosition::BottomLeft;
    ShowBannerCalling();
}

void TavreloSDK::ShowBannerCalling() {
    mediation().ShowBannerAdAdmob();
    // Refreshed after each banner request, because the strip has to lie opposite the position just
    // chosen.
    if (enableDebugger) EnableDebbuggerPanel();
}

void TavreloSDK::HideBanner() {
    // Keeps LoadBannerAdsInterval from bringing the banner back; ShowBanner and ShowBannerBottom
    // clear it.
    mediation().BannerHideCalled = true;
    gw::Log::info(std::string("adMediation.isBannerAdmobShowed ") +
                  (mediation().isBannerAdmobShowed ? "True" : "False"));
    mediation().HideBannerAdAdmob();
}

void TavreloSDK::ShowMREC() {
    mediation().MrecHideCalled = false;
    mediation().ShowMrecAdAdmob();
}

void TavreloSDK::HideMREC() {
    mediation().MrecHideCalled = true;
    // Without a view there is nothing to hide, and the flag alone records the wish.
    if (mediation().mrecViewAdmob) mediation().mrecViewAdmob->hide();
}

// Either shows a loaded ad or starts a load; with none loaded, this call puts nothing on screen.
// That load does not ask mayRetry, so it goes out even during a back-off.
void TavreloSDK::ShowAdmobPriorityInter() {
    mediation().dropExpiredAds();
    if (mediation().IsPriorityIntersitialLoadedAdmob)
        mediation().Priority_ShowInterstitialAdmob();
    else
        mediation().LoadPriorityInterstitialAd();
}

// An ad in stock is kept instead of being requested twice. Unlike the interval load this one
// ignores the back-off, because a player is waiting in the dialog.
void TavreloSDK::LoadRewardedAd() {
    mediation().dropExpiredAds();
    if (!mediation().IsRewardAdLoadedAdmob) mediation().RequestRewardedAdAdmob();
}

// Unlike the interstitial call, this one starts no load when the ad is missing; it simply does
// nothing. RewardAdWait therefore asks isRewardAdLoaded first and shows its failure text
// otherwise.
void TavreloSDK::ShowAdmobPriorityRewarded() {
    mediation().dropExpiredAds();
    if (mediation().IsRewardAdLoadedAdmob) mediation().ShowRewardAdAdmob();
}

// Loaded and still showable: an expired ad does not count.
bool TavreloSDK::isRewardAdLoaded() const {
    // This query is const and drops no expired ad, so the flag may still be set for one. The ad
    // object is tested before canShowAd is called on it.
    const AdMediation& m = mediation();
    return m.IsRewardAdLoadedAdmob && m.rewardedAd && m.rewardedAd->canShowAd();
}
void TavreloSDK::LoadRewardedInterstitialAd() {
    mediation().RequestRewardedInterstitial();
}
void TavreloSDK::ShowRewardedInterstitialAd() {
    mediation().ShowRewardedInterstitialAdmob();
}
bool TavreloSDK::IsRewardedInterstitialLoaded() const {
    return mediation().isRewardedInterLoaded;
}
void TavreloSDK::LoadAppOpenAd() {
    mediation().LoadAppOpen();
}
void TavreloSDK::ShowAppOpenAd() {
    mediation().ShowAppOpen();
}
void TavreloSDK::OpenAdInspector() {
    mediation().OpenAdInspector();
}
void TavreloSDK::RequestBannerSample() {
    mediation().RequestBannerAd();
}

void TavreloSDK::RequestInterSample() {
    gw::Log::info(
        "Interstitial sample requested from: " + std::string(AdMediation::staticTypeName()) +
        " on " + mediation().gameObject().path());
}

void TavreloSDK::EnableDebugger(bool value) {
    enableDebugger = value;
    EnableDebbuggerPanel();
}

void TavreloSDK::EnableDebbuggerPanel() {
    gw::GameObject* panel = DebugPanel.get();
    if (!panel) return;
    panel->setActive(enableDebugger);
    // The panel has been switched by now, so one without children still goes on and off; only the
    // placing of the strip is skipped.
    if (panel->transform().children().empty()) return;
    auto* strip =
        panel->transform().children().front()->gameObject().getComponent<gw::RectTransform>();
    if (!strip) return;
    // The strip goes to the side of the screen away from the banner.
    switch (mediation().adPosition) {
        case gw::AdPosition::Bottom:
        case gw::AdPosition::BottomLeft:
        case gw::AdPosition::BottomRight:
            SetStretchAnchorTop(*strip);
            break;
        // TopLeft lands here and sends the strip to the bottom, as does any position not listed
        // above; BottomLeft sends it to the top.
        default:
            SetStretchAnchorBottom(*strip);
            break;
    }
}

// A line that arrives while the debugger is off is lost, not kept for later. Otherwise the whole
// text is read, extended and written back.
void TavreloSDK::PrintStatus(const std::string& message) {
    if (!enableDebugger) return;
    setDebugText(StringConcat(debugText(), "TV>> ", message));
}

std::string TavreloSDK::StringConcat(const std::string& a, const std::string& b,
                                     const std::string& c) {
    std::string joined = a + b + c + "\n";
    // The newline counts too. A text of exactly 3000 characters stays whole; at 3001 the first
    // 2001 go and the last 1000 remain, possibly starting in the middle of a line. Cutting far
    // below the limit means the next short lines do not cut again.
    if (joined.size() > kDebugTextLimit) joined.erase(0, joined.size() - kDebugTextKept);
    return joined;
}

// Returns a reference into whichever holder is in use, so it should not be kept across a
// setDebugText. Both functions test DebugText the same way, so they agree on the holder as long as
// that reference stays as it is.
const std::string& TavreloSDK::debugText() const {
    if (const gw::Text* text = DebugText.get()) return text->text;
    return debugText_;
}

void TavreloSDK::setDebugText(std::string text) {
    if (gw::Text* element = DebugText.get())
        element->text = std::move(text);
    else
        debugText_ = std::move(text);
}

std::string TavreloSDK::releaseAdUnitId(ReleaseId id) const {
    switch (id) {
        case ReleaseId::Banner:
            return GetAdmobBannerId();
        case ReleaseId::PriorityInter:
            return GetAdmobInterId();
        case ReleaseId::Reward:
            return GetAdmobRewardId();
        case ReleaseId::AppOpen:
            return GetAdmobAppOpenId();
    }
    // Reached only by a value outside the four cases, which gets an empty id.
    return "";
}

void TavreloSDK::SetStretchAnchorTop(gw::RectTransform& t) {
    gw::setStretchAnchorTop(t);
}
void TavreloSDK::SetStretchAnchorBottom(gw::RectTransform& t) {
    gw::setStretchAnchorBottom(t);
}
void TavreloSDK::SetStretchAnchorToFarSide(gw::RectTransform& t, gw::Vec2 stretch) {
    gw::setStretchAnchorToFarSide(t, stretch);
}
void TavreloSDK::SetStretchAnchorToSide(gw::RectTransform& t, gw::Vec2 stretch) {
    gw::setStretchAnchorToSide(t, stretch);
}
